#pragma once
// The texts of one language (key -> text) and the form a text is handed out in.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class LocalizationTable {
 public:
  // Takes every string member of a JSON object; other members are skipped and named in `error`.
  // False (and the table left empty) when the value is not an object.
  bool Load(const nlohmann::json& texts, std::string& error);
  void Clear() { texts_.clear(); }

  bool Has(const std::string& key) const { return texts_.count(key) > 0; }
  // The raw text of a key; empty when missing.
  const std::string& Raw(const std::string& key) const;
  const std::map<std::string, std::string>& All() const { return texts_; }

  // A text ready for a label: white space trimmed at both ends and, for a right-to-left language,
  // led by a right-to-left mark so the line is laid out right to left even when it starts with a
  // Latin word or a number. The text stays in logical order: the text layout orders the runs, and
  // numbers inside keep their left-to-right digits.
  static std::string ForDisplay(std::string_view text, bool rightToLeft);

  static constexpr const char* kRightToLeftMark = "\xE2\x80\x8F";  // U+200F

 private:
  std::map<std::string, std::string> texts_;
};
