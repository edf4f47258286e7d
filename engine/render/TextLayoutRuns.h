#pragma once
// The parts of a line of text before fonts: UTF-8 to code points, the script of each character, the
// paragraph direction, and the bidi runs of a line in screen order (fribidi).
#include <string>
#include <vector>

namespace eng::text {

std::u32string Decode(const std::string& utf8);
std::string Encode(const std::u32string& s);

enum class Script { Common, Inherited, Latin, Cyrillic, Greek, Arabic, Hebrew, Thai, Other };
Script ScriptOf(char32_t c);
// The OpenType script tag HarfBuzz shapes a run in ("Arab", "Thai", ...).
const char* ScriptTag(Script s);
// Marks that steer the bidi algorithm: they have no glyph and are dropped once runs are ordered.
bool IsBidiControl(char32_t c);

// Direction of a paragraph: that of its first strong character (a right-to-left mark counts);
// left to right when it has none.
bool ParagraphIsRtl(const std::u32string& paragraph);

// One line in screen order, left to right; each run keeps logical order inside and is shaped in its
// own direction. Numbers inside right-to-left text form left-to-right runs of their own.
struct Run {
  std::u32string text;
  bool rtl = false;
};
std::vector<Run> BidiRuns(const std::u32string& line, bool rtlParagraph);

// A run cut where the script changes; characters common to all scripts (spaces, digits,
// punctuation) and combining marks join the script around them. Logical order.
struct ScriptRun {
  std::u32string text;
  Script script = Script::Latin;
};
std::vector<ScriptRun> ScriptRuns(const std::u32string& run);

}  // namespace eng::text
