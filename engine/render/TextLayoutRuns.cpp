/*
 * Decodes UTF-8 and cuts a line first by direction, then by script, keeping no state between
 * calls. BidiRuns has fribidi give each character an embedding level, groups neighbours of equal
 * level and reorders the groups for the screen. Characters inside a group are not reversed, since
 * shaping expects logical order. The paragraph direction is passed in, so a wrapped line can keep
 * the direction of its whole paragraph. ScriptRuns then works on the text of one run.
 */
#include "engine/render/TextLayoutRuns.h"

#include <fribidi.h>

#include <algorithm>

namespace eng::text {

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int n;
    // The lead byte gives the length and the top bits. For D8 A7, D8 >> 5 is 6, so n = 2 and cp =
    // 0x18; the next byte adds 0x27, giving (0x18 << 6) | 0x27 = U+0627.
    if (c < 0x80) { cp = c; n = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
    else { ++i; out.push_back(0xFFFD); continue; }
    // A sequence cut off by the end of the text becomes one U+FFFD and ends decoding; a byte that
    // cannot start a sequence costs only itself.
    if (i + static_cast<size_t>(n) > s.size()) { out.push_back(0xFFFD); break; }
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
      // U+0E01 becomes E0 B8 81: the top 4 bits, then two groups of 6.
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

Script ScriptOf(char32_t c) {
  auto in = [c](char32_t a, char32_t b) { return c >= a && c <= b; };
  // Setting bit 0x20 folds capitals onto small letters; digits and punctuation still fall outside
  // a to z.
  if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? Script::Latin : Script::Common;
  // Must come before the Common test at the end, whose range 0x2000 to 0x2BFF includes 0x200C,
  // 0x200D and 0x20D0 to 0x20FF.
  if (in(0x0300, 0x036F) || in(0x1AB0, 0x1AFF) || in(0x1DC0, 0x1DFF) || in(0x20D0, 0x20FF) || in(0xFE00, 0xFE0F) ||
      in(0xFE20, 0xFE2F) || c == 0x200C || c == 0x200D)
    return Script::Inherited;
  if (in(0x00C0, 0x024F) && c != 0xD7 && c != 0xF7) return Script::Latin;
  if (in(0x1E00, 0x1EFF) || in(0x2C60, 0x2C7F) || in(0xA720, 0xA7FF)) return Script::Latin;
  if (in(0x0370, 0x03FF) || in(0x1F00, 0x1FFF)) return Script::Greek;
  if (in(0x0400, 0x052F) || in(0x2DE0, 0x2DFF) || in(0xA640, 0xA69F)) return Script::Cyrillic;
  if (in(0x0590, 0x05FF) || in(0xFB1D, 0xFB4F)) return Script::Hebrew;
  // 0xFEFF closes the last range but is no letter, so it must not start an Arabic run.
  if (in(0x0600, 0x06FF) || in(0x0750, 0x077F) || in(0x08A0, 0x08FF) || in(0xFB50, 0xFDFF) || in(0xFE70, 0xFEFF))
    return c == 0xFEFF ? Script::Common : Script::Arabic;
  if (in(0x0E00, 0x0E7F)) return Script::Thai;
  // Latin-1 symbols, general punctuation, currency, letter-like symbols, arrows, maths, shapes.
  if (in(0x0080, 0x00BF) || c == 0xD7 || c == 0xF7 || in(0x2000, 0x2BFF)) return Script::Common;
  return Script::Other;
}

const char* ScriptTag(Script s) {
  // ScriptRuns never yields Common or Inherited, so from there the default means Latin.
  switch (s) {
    case Script::Cyrillic: return "Cyrl";
    case Script::Greek: return "Grek";
    case Script::Arabic: return "Arab";
    case Script::Hebrew: return "Hebr";
    case Script::Thai: return "Thai";
    case Script::Other: return "Zyyy";
    default: return "Latn";
  }
}

bool IsBidiControl(char32_t c) {
  return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool ParagraphIsRtl(const std::u32string& paragraph) {
  for (char32_t c : paragraph) {
    FriBidiCharType t = fribidi_get_bidi_type(c);
    // Embedding and override controls are strong but not letters, so they do not decide; digits
    // and spaces are not strong and are passed over.
    if (FRIBIDI_IS_STRONG(t) && FRIBIDI_IS_LETTER(t)) return FRIBIDI_IS_RTL(t);
  }
  return false;
}

namespace {
bool NeedsBidi(const std::u32string& line) {
  for (char32_t c : line)
    if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(c)) || IsBidiControl(c)) return true;
  return false;
}

std::u32string WithoutControls(const std::u32string& s) {
  std::u32string out;
  for (char32_t c : s)
    if (!IsBidiControl(c)) out += c;
  return out;
}
}  // namespace

std::vector<Run> BidiRuns(const std::u32string& line, bool rtlParagraph) {
  // A right-to-left paragraph takes the full path even for plain Latin: in "abc!" the final mark
  // gets level 1 and moves to the left of "abc".
  if (!rtlParagraph && !NeedsBidi(line)) return {Run{line, false}};
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  FriBidiStrIndex n = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = rtlParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // Zero means fribidi failed; the line then stays one run in the paragraph's direction.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
    return {Run{WithoutControls(line), rtlParagraph}};
  // Logical runs of equal level, then reorder them (rule L2: reverse from the highest level down).
  struct LevelRun {
    std::u32string text;
    int level;
  };
  std::vector<LevelRun> runs;
  for (size_t i = 0; i < line.size(); ++i) {
    if (runs.empty() || runs.back().level != levels[i]) runs.push_back({{}, levels[i]});
    runs.back().text += line[i];
  }
  // 1000 lies above any level, so without a right-to-left run the reordering loop never starts.
  int maxLevel = 0, minOdd = 1000;
  for (auto& r : runs) {
    maxLevel = std::max(maxLevel, r.level);
    if (r.level % 2) minOdd = std::min(minOdd, r.level);
  }
  // With levels 1, 2, 1 for Hebrew, number, Hebrew, pass 2 reverses the number's run alone and
  // pass 1 reverses all three: the last Hebrew run comes first, the number stays in the middle.
  for (int lvl = maxLevel; lvl >= minOdd && lvl > 0; --lvl) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < lvl) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].level >= lvl) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  std::vector<Run> out;
  for (auto& r : runs) {
    // Controls go only now, because they had to take part in the levels. A run of nothing but
    // controls disappears, so the result can be empty.
    std::u32string t = WithoutControls(r.text);
    if (!t.empty()) out.push_back({std::move(t), (r.level % 2) == 1});
  }
  return out;
}

std::vector<ScriptRun> ScriptRuns(const std::u32string& run) {
  // The script common characters join: the one before them, or for a leading stretch the first after.
  Script current = Script::Latin;
  // For "12 " before Hebrew letters this finds Hebrew, so the digits share the letters' run; text
  // with no script of its own stays Latin.
  for (char32_t c : run) {
    Script s = ScriptOf(c);
    if (s != Script::Common && s != Script::Inherited) {
      current = s;
      break;
    }
  }
  std::vector<ScriptRun> out;
  for (char32_t c : run) {
    Script s = ScriptOf(c);
    if (s != Script::Common && s != Script::Inherited) current = s;
    // Every character is kept, so the pieces joined together give back the input.
    if (out.empty() || out.back().script != current) out.push_back({{}, current});
    out.back().text += c;
  }
  return out;
}

}  // namespace eng::text
