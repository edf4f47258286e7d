// SVG pictures kept between runs: the kept pixels come back as they were made, and a changed SVG
// file, a damaged kept file or another size is rasterised anew and kept anew.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/KeptFile.h"
#include "engine/KeptPictures.h"
#include "engine/Texture.h"

using eng::KeptPictures;
namespace fs = std::filesystem;

namespace {
// The two pictures differ only in the fill colour, so both texts have the same length: writing
// kBlue over kRed leaves the file size as it was, and a check of the size alone would miss the
// change.
const char* kRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="15" fill="#e04030"/></svg>)";
const char* kBlue = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="15" fill="#3040e0"/></svg>)";

// Copies row by row, w * 4 bytes each, because a surface's pitch may be wider than its pixels and
// the padding must not enter a comparison. 40 x 40 gives 6400 bytes. Needs a surface of 4 bytes
// per pixel.
std::string Pixels(SDL_Surface* s) {
  std::string out;
  for (int y = 0; y < s->h; ++y) out.append(static_cast<const char*>(s->pixels) + y * s->pitch, s->w * 4);
  return out;
}

struct Folder {
  // The process id keeps test processes running side by side out of each other's folder; whatever
  // an earlier one left under the same name is removed before use.
  fs::path root = fs::temp_directory_path() / ("kept-pictures-" + std::to_string(getpid()));
  fs::path svg = root / "ball.svg";
  fs::path file = root / "pictures.cache";
  Folder() {
    fs::remove_all(root);
    fs::create_directories(root);
    Write(svg, kRed);
  }
  ~Folder() { fs::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // next step reads it.
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  // What a run does: the kept pixels, or the SVG rasterised and kept. Returns the pixels and whether
  // they were kept ones.
  std::string Run(int w, int h, bool& found, const std::string& context = "v1") const {
    // A new object on each call stands for a new process: only the file carries anything from one
    // Run to the next.
    KeptPictures kept(file.string(), context);
    const std::string state = eng::kept::StateOf(svg.string());
    SDL_Surface* s = kept.Find(svg.string(), w, h, state);
    found = s != nullptr;
    // Owns the surface when it was rasterised here, so it is declared outside the branch to live
    // until the pixels are copied.
    std::shared_ptr<eng::Texture> made;
    if (!s) {
      made = eng::Texture::FromFile(svg.string(), w, h);
      EXPECT_TRUE(made);
      if (!made) return {};
      s = made->Surface();
      kept.Put(svg.string(), w, h, state, s);
    }
    std::string px = Pixels(s);
    // A surface from Find is the caller's to free; a rasterised one belongs to its texture.
    if (!made) SDL_FreeSurface(s);
    EXPECT_TRUE(kept.Save());
    return px;
  }
};

// The reference the kept pixels are held against: it never touches the kept file. A failed load
// gives an empty string.
std::string Rasterised(const fs::path& svg, int w, int h) {
  auto t = eng::Texture::FromFile(svg.string(), w, h);
  return t ? Pixels(t->Surface()) : std::string();
}
}  // namespace

TEST(KeptPictures, AKeptPictureIsUsedWithTheSamePixels) {
  Folder f;
  bool found = true;
  const std::string made = f.Run(40, 40, found);
  EXPECT_FALSE(found) << "nothing kept yet";
  ASSERT_TRUE(made == Rasterised(f.svg, 40, 40));
  ASSERT_EQ(made.size(), 40u * 40 * 4);
  // Read inside a lambda so that the stream is closed before the second Run.
  const std::string file = [&] {
    std::ifstream in(f.file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_TRUE(f.Run(40, 40, found) == made);
  EXPECT_TRUE(found);
  std::ifstream in(f.file, std::ios::binary);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == file) << "nothing new: not written again";
}

// Each case changes something after a run kept the picture; the next run must rasterise it (giving
// what rasterising gives now) and keep it, so the run after that finds it again.
TEST(KeptPictures, WhatNoLongerHoldsIsRasterisedAnew) {
  struct Case {
    const char* what;
    std::function<void(Folder&)> change;
    int w = 40, h = 40;
    std::string context = "v1";
  };
  // Alters one byte, counted from the end, and keeps the file's length. XOR with a non-zero value
  // always gives a different byte. The second seek goes back over the byte just read, and a file
  // stream needs one between reading and writing.
  auto flip = [](Folder& f, std::streamoff fromEnd) {
    std::fstream io(f.file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekg(-fromEnd, std::ios::end);
    char c = 0;
    io.get(c);
    io.seekp(-fromEnd, std::ios::end);
    io.put(static_cast<char>(c ^ 0x5a));
  };
  const Case cases[] = {
      {"the SVG file changed", [](Folder& f) { Folder::Write(f.svg, kBlue); }},
      {"the SVG file touched", [](Folder& f) {
         // The content stays the same, so the pixels cannot tell; only `found` shows that the kept
         // picture was refused.
         fs::last_write_time(f.svg, fs::last_write_time(f.svg) + std::chrono::seconds(1));
       }},
      {"a pixel altered", [&](Folder& f) { flip(f, 7); }},
      {"the file cut short", [](Folder& f) { fs::resize_file(f.file, fs::file_size(f.file) - 100); }},
      {"the file grown", [](Folder& f) { std::ofstream(f.file, std::ios::binary | std::ios::app) << "x"; }},
      {"the list damaged", [](Folder& f) {
         // Opening for both reading and writing does not empty the file, so just the byte at
         // offset 40 is replaced.
         std::fstream io(f.file, std::ios::binary | std::ios::in | std::ios::out);
         io.seekp(40);
         io.put('\x7f');
       }},
      {"junk", [](Folder& f) { Folder::Write(f.file, "vialyn kept pictures 1\njunk"); }},
      {"another size", [](Folder&) {}, 48, 30},
      {"another library or program", [](Folder&) {}, 40, 40, "v2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f;
    bool found = true;
    f.Run(40, 40, found);
    ASSERT_FALSE(found);
    c.change(f);
    // Taken after the change: with the SVG now blue, stale red pixels would fail the comparison.
    const std::string now = Rasterised(f.svg, c.w, c.h);
    EXPECT_TRUE(f.Run(c.w, c.h, found, c.context) == now);
    EXPECT_FALSE(found);
    EXPECT_TRUE(f.Run(c.w, c.h, found, c.context) == now);
    EXPECT_TRUE(found) << "kept anew";
  }
}

TEST(KeptPictures, AWriteKeepsTheKeptPicturesItUsedAndDropsTheRest) {
  Folder f;
  const fs::path other = f.root / "other.svg";
  Folder::Write(other, kBlue);
  const std::string a = Rasterised(f.svg, 40, 40), b = Rasterised(other, 20, 20);
  const std::string sa = eng::kept::StateOf(f.svg.string()), sb = eng::kept::StateOf(other.string());
  auto put = [](KeptPictures& k, const fs::path& svg, int w, const std::string& state) {
    auto t = eng::Texture::FromFile(svg.string(), w, w);
    k.Put(svg.string(), w, w, state, t->Surface());
  };
  auto find = [&](KeptPictures& k, const fs::path& svg, int w, const std::string& state) {
    SDL_Surface* s = k.Find(svg.string(), w, w, state);
    std::string px = s ? Pixels(s) : "";
    if (s) SDL_FreeSurface(s);
    return px;
  };
  {
    // The first run keeps the same SVG at two sizes, 40 and 30.
    KeptPictures k(f.file.string(), "v1");
    put(k, f.svg, 40, sa);
    put(k, f.svg, 30, sa);
    ASSERT_TRUE(k.Save());
  }
  {
    // The second run asks for size 40 but never for 30, then adds the other SVG at 20, so the file
    // it writes should hold 40 and 20.
    KeptPictures k(f.file.string(), "v1");
    EXPECT_TRUE(find(k, f.svg, 40, sa) == a);  // used, carried over from the old file
    put(k, other, 20, sb);                  // new: the file is written again
    ASSERT_TRUE(k.Save());
    EXPECT_TRUE(find(k, f.svg, 40, sa).empty()) << "nothing is found once written";
  }
  KeptPictures k(f.file.string(), "v1");
  EXPECT_TRUE(find(k, f.svg, 40, sa) == a);
  EXPECT_TRUE(find(k, other, 20, sb) == b);
  EXPECT_TRUE(find(k, f.svg, 30, sa).empty()) << "not used by the run before: dropped";
  for (auto& e : fs::directory_iterator(f.root))
    EXPECT_EQ(e.path().string().find(".new"), std::string::npos) << "no temporary file left: " << e.path();
}
