// The screens' pictures: each one decodes through the engine's reader into something visible, the
// committed files are what the generator writes, and the art list names every one.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Texture.h"

namespace fs = std::filesystem;

namespace {
// This is the committed side of the comparison; the generator test writes its own copies under the
// working directory.
const fs::path kArt = fs::path(VIALYN_DATA_DIR) / "ui/art";

// Binary mode keeps line endings as stored, so comparisons are byte for byte. A file that cannot
// be opened reads as the empty text.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Only the top level of the folder is searched, and the order is whatever the file system gives,
// so callers must not rely on it.
std::vector<fs::path> Pictures() {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(kArt))
    if (e.path().extension() == ".svg") out.push_back(e.path());
  return out;
}
}  // namespace

TEST(UiArt, EveryPictureDecodesToVisiblePixelsAndIsListed) {
  std::string readme = Slurp(kArt / "README.md");
  auto pictures = Pictures();
  // Without a floor on the count, an empty folder would let the loop below pass with nothing
  // checked.
  ASSERT_GE(pictures.size(), 40u);
  for (auto& file : pictures) {
    std::string name = file.stem().string();
    auto tex = eng::Texture::FromFile(file.string());
    ASSERT_TRUE(tex) << name;
    SDL_Surface* s = tex->Surface();
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, so the pixel loop can read
    // alpha at offset 3.
    ASSERT_TRUE(s && s->format->format == SDL_PIXELFORMAT_RGBA32) << name;
    int seen = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) seen += static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3] > 0;
    // More than a tenth must have some alpha: a 64 by 64 picture has 4096 pixels and needs at
    // least 410.
    EXPECT_GT(seen, s->w * s->h / 10) << name << " draws almost nothing";
    // Listed by name; pressed states may be listed as "<name> (+ `_pressed`)" or "`icon_<name>_pressed`".
    std::string base = name.size() > 8 && name.compare(name.size() - 8, 8, "_pressed") == 0 ? name.substr(0, name.size() - 8) : name;
    // Both cuts can apply: "icon_sound_pressed" becomes "icon_sound" above and "sound" here.
    if (base.rfind("icon_", 0) == 0) base = base.substr(5);
    EXPECT_NE(readme.find(base), std::string::npos) << name << " is missing from ui/art/README.md";
  }
}

TEST(UiArt, TheCommittedPicturesAreWhatTheGeneratorWrites) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 to run the generator";
  fs::path tool = fs::path(VIALYN_DATA_DIR).parent_path() / "tools/art/make-ui-art.py";
  fs::path out = fs::absolute("art");
  ASSERT_EQ(std::system(("python3 " + tool.string() + " " + out.string()).c_str()), 0);
  size_t made = 0;
  for (auto& e : fs::directory_iterator(out)) {
    ++made;
    // A generated picture with no committed twin compares against the empty text and fails here
    // too.
    EXPECT_EQ(Slurp(e.path()), Slurp(kArt / e.path().filename())) << e.path().filename() << " is stale: run the generator";
  }
  // The loop only visits generated files, so the count is what catches a leftover committed one.
  // It counts every entry, so the generator may write nothing but pictures there.
  EXPECT_EQ(made, Pictures().size()) << "a committed picture the generator no longer makes";
}

TEST(UiArt, EveryTemplateLabelReadsAtFourAndAHalfToOneOnWhatIsBehindIt) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 to run the measure";
  fs::path tool = fs::path(VIALYN_DATA_DIR).parent_path() / "tools/art/contrast.py";
  const std::string table = fs::absolute("contrast.txt").string();
  // Both output streams go to the file, so a Python error message ends up in the failure text.
  const int status = std::system(("python3 " + tool.string() + " >" + table + " 2>&1").c_str());
  EXPECT_EQ(status, 0) << Slurp(table);
  // The measure sees the labels at all: a broken walk would pass with nothing measured.
  EXPECT_NE(Slurp(table).find("RateView/Root/FeedbackNode/SubmitBtn/Text"), std::string::npos) << Slurp(table);
}
