// Font answers kept between runs: used while nothing they were found with changed, and never when
// the file or what it watches is not as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/render/TextLayoutFontCache.h"

using eng::text::FontAnswers;
namespace fs = std::filesystem;

namespace {
struct Folder {
  fs::path root = fs::temp_directory_path() / ("font-answers-" + std::to_string(getpid()));
  fs::path fonts = root / "fonts";
  fs::path font = fonts / "Sans.ttf";
  fs::path file = root / "fonts.cache";
  Folder() {
    fs::remove_all(root);
    fs::create_directories(fonts);
    Write(font, "glyphs");
  }
  ~Folder() { fs::remove_all(root); }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  std::vector<std::string> Watched() const { return {fonts.string(), (root / "not-there").string()}; }
  // One run that found two answers, a font and "no font", and kept them.
  void KeepTwo(const std::string& context = "v1") const {
    FontAnswers a(file.string(), context);
    a.Put("family regular Sans", font.string(), Watched());
    a.Put("family regular Missing", "", Watched());
    ASSERT_TRUE(a.Save());
  }
};
}  // namespace

TEST(FontAnswers, TheNextRunFindsWhatThisOneKept) {
  Folder f;
  f.KeepTwo();
  FontAnswers next(f.file.string(), "v1");
  std::string font = "?";
  ASSERT_TRUE(next.Find("family regular Sans", font));
  EXPECT_EQ(font, f.font.string());
  ASSERT_TRUE(next.Find("family regular Missing", font));
  EXPECT_EQ(font, "");
  EXPECT_FALSE(next.Find("family bold Sans", font));

  // Nothing new found: nothing is written again.
  fs::remove(f.file);
  EXPECT_TRUE(next.Save());
  EXPECT_FALSE(fs::exists(f.file));
}

TEST(FontAnswers, AnythingChangedSinceVoidsTheKeptAnswers) {
  struct Case {
    const char* what;
    std::function<void(const Folder&)> change;
    std::string context = "v1";
    bool fontStillFound = false;  // the unchanged "no font" answer still holds
  };
  const Case cases[] = {
      {"a font added to a watched folder", [](const Folder& f) { Folder::Write(f.fonts / "New.ttf", "x"); }},
      {"a watched path that was missing appears", [](const Folder& f) { Folder::Write(f.root / "not-there", ""); }},
      {"another library version or home", [](const Folder&) {}, "v2"},
      {"the file cut short", [](const Folder& f) { fs::resize_file(f.file, fs::file_size(f.file) - 4); }},
      {"the file overwritten with junk", [](const Folder& f) { Folder::Write(f.file, "vialyn font answers 1\n\x01\x02"); }},
      {"no file", [](const Folder& f) { fs::remove(f.file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f;
    f.KeepTwo();
    c.change(f);
    FontAnswers next(f.file.string(), c.context);
    std::string font;
    EXPECT_FALSE(next.Find("family regular Sans", font));
    EXPECT_FALSE(next.Find("family regular Missing", font));

    // Asked again, the new answer is written in place of the void ones.
    const std::string other = (f.fonts / "Other.ttf").string();
    Folder::Write(other, "other glyphs");
    std::vector<std::string> watched = f.Watched();
    next.Put("family regular Sans", other, watched);
    ASSERT_TRUE(next.Save());
    FontAnswers third(f.file.string(), c.context);
    ASSERT_TRUE(third.Find("family regular Sans", font));
    EXPECT_EQ(font, other);
    EXPECT_FALSE(third.Find("family regular Missing", font)) << "a void answer is not carried over";
  }
}

TEST(FontAnswers, AnAnswerWhoseFontFileChangedIsAskedAgain) {
  Folder f;
  f.KeepTwo();
  Folder::Write(f.font, "other, longer glyphs");  // rewritten in place: the folder keeps its time
  FontAnswers next(f.file.string(), "v1");
  std::string font;
  EXPECT_FALSE(next.Find("family regular Sans", font));
  EXPECT_TRUE(next.Find("family regular Missing", font)) << "the other answers still hold";
}
