#pragma once
// SVG pictures kept between runs. Rasterising the main screen's art costs more than the rest of its
// first frame; a returning player's first frame asks for the same pictures at the same sizes, so
// those made before the first frame shows are kept raw in one file in the data folder and read back.
//
// A picture is kept with its SVG file's size and modification time and the size it was asked at; the
// file holds what the pixels were made with (the image library's version, this program's file), and
// each picture's length and a check over its pixels. A missing, damaged or outdated picture is
// rasterised again: the kept pixels are the ones rasterising gives, never other ones.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Surface;

namespace eng {

class KeptPictures {
 public:
  // The data folder's pictures; null when no data folder was chosen or the run has no window. Pictures are taken until the
  // first frame shows, then written once; a run that shows none writes them at exit.
  static KeptPictures* Get();

  KeptPictures(std::string file, std::string context);
  ~KeptPictures();
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;

  // False once the first frame showed (or Save ran): nothing is found or taken then.
  bool Taking() const { return taking_; }
  // A new RGBA32 surface with the kept pixels of `svg` asked at `askW`×`askH` while it is in `state`
  // (kept::StateOf, taken before the file is read); null when none is kept, it was kept for another
  // state, or the pixels fail their check.
  SDL_Surface* Find(const std::string& svg, int askW, int askH, const std::string& state);
  // Pixels just rasterised from `svg` in `state` (RGBA32), written by the next Save; ignored once
  // the pictures stopped being taken or past the size kept.
  void Put(const std::string& svg, int askW, int askH, const std::string& state, const SDL_Surface* rgba);
  // Writes the pictures used or made this run when any was made: to a temporary file of this
  // process renamed over the old one, so a reader sees the old file or the new one. Stops taking
  // pictures and lets go of the file. False when it could not be written.
  bool Save();

 private:
  struct Entry {
    std::string state;
    int w = 0, h = 0;
    uint64_t offset = 0, check = 0;  // in the file's pixel part
    bool used = false, refused = false;
    std::vector<uint8_t> pixels;  // made this run
  };
  using Key = std::tuple<std::string, int, int>;
  void Load();

  std::string file_, context_;
  bool loaded_ = false, changed_ = false, taking_ = true;
  int fd_ = -1;
  uint64_t pixelsAt_ = 0;  // where the pixel part starts
  size_t kept_ = 0;        // bytes of pixels taken this run
  std::map<Key, Entry> entries_;
};

}  // namespace eng
