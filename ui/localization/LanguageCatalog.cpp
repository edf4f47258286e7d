/*
 * Matches language tags and POSIX locale names against a fixed list. Both sides pass through
 * SplitTag, so case, separator and encoding suffix do not affect the match. FromLocale and
 * FromEnvironment build on Find and put the default in place of a miss.
 */
#include "ui/localization/LanguageCatalog.h"

#include <cctype>
#include <cstdlib>

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "pt_BR.UTF-8@euro" -> language "pt", region "br" (both lower case).
void SplitTag(std::string_view tag, std::string& language, std::string& region) {
  size_t end = tag.find_first_of(".@");
  // The suffix is cut first, or a hyphen in "UTF-8" could be taken for the region separator.
  if (end != std::string_view::npos) tag = tag.substr(0, end);
  size_t sep = tag.find_first_of("_-");
  language = Lower(tag.substr(0, sep));
  region = sep == std::string_view::npos ? "" : Lower(tag.substr(sep + 1));
}
}  // namespace

const std::vector<LanguageInfo>& LanguageCatalog::Shipped() {
  static const std::vector<LanguageInfo> all = {
      {"en", "English", false},    {"es", "Spanish", false},  {"pt-BR", "Portuguese (Brazil)", false},
      {"de", "German", false},     {"fr", "French", false},   {"ru", "Russian", false},
      {"ar", "Arabic", true},      {"th", "Thai", false},
  };
  return all;
}

const LanguageInfo* LanguageCatalog::Find(std::string_view tagOrLocale) {
  std::string language, region;
  SplitTag(tagOrLocale, language, region);
  if (language.empty()) return nullptr;
  const LanguageInfo* byLanguage = nullptr;
  for (const auto& info : Shipped()) {
    std::string l, r;
    SplitTag(info.code, l, r);
    if (l != language) continue;
    if (r == region) return &info;
    // Remembers the first entry of the language while the search for an exact region goes on, so
    // list order decides between regional variants.
    if (!byLanguage) byLanguage = &info;
  }
  return byLanguage;
}

const LanguageInfo& LanguageCatalog::FromLocale(std::string_view locale) {
  const LanguageInfo* found = Find(locale);
  // kDefault must stay in the shipped list, because this result is dereferenced unchecked.
  return found ? *found : *Find(kDefault);
}

const LanguageInfo& LanguageCatalog::FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // The first non-empty variable decides even if it names no shipped language: LC_ALL=C with
    // LANG=de_DE gives English.
    if (v && *v) return FromLocale(v);
  }
  return FromLocale(kDefault);
}

std::string LanguageCatalog::CodeList() {
  std::string out;
  for (const auto& info : Shipped()) out += (out.empty() ? "" : ", ") + info.code;
  return out;
}
