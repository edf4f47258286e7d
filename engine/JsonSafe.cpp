/*
 * Guards the program's handling of foreign text. A single scan checks size and bracket depth
 * before a parser builds anything, another routine makes text fit for a log line, and three plain
 * functions wrap the header's numeric templates for nlohmann::json.
 */
#include "engine/JsonSafe.h"

namespace eng {

bool CheckJsonBounds(std::string_view text, std::string& error, std::size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes) {
    error = "text of " + std::to_string(text.size()) + " bytes is over the limit of " + std::to_string(maxBytes);
    return false;
  }
  // Strings are skipped as the parser would, so brackets inside them do not count.
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[" passes and the third "[" fails.
      if (++depth > maxDepth) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      // An unmatched closer at depth 0 is ignored, since syntax is the parser's concern; a
      // negative depth would let later openers pass the bound.
      --depth;
    }
  }
  return true;
}

std::string ShortForLog(std::string_view text, std::size_t maxBytes) {
  std::size_t keep = text.size();
  if (keep > maxBytes) {
    keep = maxBytes;
    // Back up over continuation bytes so a multi-byte character is not split.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  }
  // The extra 32 bytes leave room for the length marker, which comes on top of maxBytes.
  std::string out;
  out.reserve(keep + 32);
  for (std::size_t i = 0; i < keep; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
  }
  if (keep < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

bool ReadInt(const nlohmann::json& j, int& out) { return ReadWholeNumber(j, out); }
bool ReadLong(const nlohmann::json& j, long long& out) { return ReadWholeNumber(j, out); }
bool ReadDouble(const nlohmann::json& j, double& out) { return ReadRealNumber(j, out); }

}  // namespace eng
