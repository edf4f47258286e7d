#pragma once
// Font answers kept between runs. Finding which file holds a family means starting fontconfig (its
// configuration and the font lists of every folder) before the first text can be drawn; a returning
// player asks the same questions as last time, so the answers are kept in a small file in the data
// folder and the first frame opens its fonts directly.
//
// An answer only holds while nothing fontconfig reads has changed. The file lists what the answers
// were found with: a context (library version, home folders) compared as text, and the watched
// paths (fontconfig's main file and every font folder; adding or removing a font changes its
// folder's time). Each answer also holds its font file's size and time, checked when it is used.
// A missing, damaged or outdated file is ignored and the answers are asked again; it never changes
// which font wins, only how soon it is known.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng::text {

class FontAnswers {
 public:
  FontAnswers(std::string file, std::string context);

  // The kept answer for `key` (empty: no font); false when there is none, the kept answers are void,
  // or the answer's font file is not the one it was found with.
  bool Find(const std::string& key, std::string& font);
  // A new answer, written by the next Save. `watched` is what all the answers depend on now; an
  // answer whose key or font cannot be written on one line is used for this run only.
  void Put(const std::string& key, const std::string& font, const std::vector<std::string>& watched);
  // Writes the file when this run found a new answer: to a temporary file renamed over the old one,
  // so a reader sees the old answers or the new ones. False when it could not be written.
  bool Save();

 private:
  struct Answer {
    std::string font;
    std::string state;  // the font file's kept::StateOf when the answer was found
  };
  void Load();

  std::string file_, context_;
  bool loaded_ = false, changed_ = false;
  std::vector<std::pair<std::string, std::string>> watched_;  // path, size and time
  std::map<std::string, Answer> answers_;
};

}  // namespace eng::text
