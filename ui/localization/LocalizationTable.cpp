/*
 * Loads one language's texts into a map and turns a text into the form a label shows. Load
 * replaces the whole map, Raw hands out references into it, and ForDisplay works on whatever text
 * it is given without touching the map. Trimming goes by the UTF-8 bytes of each white-space
 * character, from both ends.
 */
#include "ui/localization/LocalizationTable.h"

namespace {
// Length of the white-space character at s[i] (ASCII space and controls, no-break and wide spaces,
// the byte-order mark), or 0.
size_t SpaceAt(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  // Past the end this gives 0, which matches none of the bytes below, so a sequence cut short
  // counts as no space.
  auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0; };
  if (c == 0xC2 && at(1) == 0xA0) return 2;                                       // U+00A0
  if (c == 0xE2 && at(1) == 0x80 && at(2) >= 0x80 && at(2) <= 0x8A) return 3;     // U+2000..U+200A
  if (c == 0xE2 && at(1) == 0x80 && at(2) == 0xAF) return 3;                      // U+202F
  if (c == 0xE3 && at(1) == 0x80 && at(2) == 0x80) return 3;                      // U+3000
  if (c == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return 3;                      // U+FEFF
  return 0;
}

// Length of the white-space character ending just before s[end], or 0.
size_t SpaceBefore(std::string_view s, size_t end) {
  // The length must equal n, so the character ends exactly at `end`: for "a" + C2 A0, n = 1 sees
  // A0 and fails, n = 2 sees the whole space.
  for (size_t n = 1; n <= 3 && n <= end; ++n)
    if (SpaceAt(s, end - n) == n) return n;
  return 0;
}

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e) {
    size_t n = SpaceAt(s, b);
    if (!n) break;
    b += n;
  }
  while (e > b) {
    size_t n = SpaceBefore(s, e);
    if (!n) break;
    e -= n;
  }
  return s.substr(b, e - b);
}
}  // namespace

bool LocalizationTable::Load(const nlohmann::json& texts, std::string& error) {
  texts_.clear();
  error.clear();
  if (!texts.is_object()) {
    error = "not a JSON object of key -> text";
    return false;
  }
  for (auto it = texts.begin(); it != texts.end(); ++it) {
    if (it.value().is_string()) {
      texts_[it.key()] = it.value().get<std::string>();
    } else {
      // Skipped members don't make Load fail: with a and b not strings, it returns true with "not
      // a text: a, b".
      error += (error.empty() ? "not a text: " : ", ") + it.key();
    }
  }
  return true;
}

const std::string& LocalizationTable::Raw(const std::string& key) const {
  // Static, so the reference returned for a missing key stays valid after the call.
  static const std::string none;
  auto it = texts_.find(key);
  return it == texts_.end() ? none : it->second;
}

std::string LocalizationTable::ForDisplay(std::string_view text, bool rightToLeft) {
  std::string_view t = Trim(text);
  if (t.empty()) return {};
  std::string_view mark = kRightToLeftMark;
  // Trim leaves U+200F in place, so a text that already starts with the mark doesn't get a second
  // one.
  if (!rightToLeft || t.substr(0, mark.size()) == mark) return std::string(t);
  return std::string(mark) + std::string(t);
}
