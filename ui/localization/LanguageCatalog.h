#pragma once
// The languages the game ships texts for, named by language tags: a lower-case ISO 639-1 language,
// optionally a hyphen and an upper-case ISO 3166 region where the region changes the texts
// ("en", "pt-BR"). The texts of a tag live in data/localization/<tag>.json.
#include <string>
#include <string_view>
#include <vector>

struct LanguageInfo {
  std::string code;  // the tag, also the file name
  std::string name;  // English name, as reports and the mail body show it ("Thai")
  bool rightToLeft = false;
};

class LanguageCatalog {
 public:
  static constexpr const char* kDefault = "en";

  static const std::vector<LanguageInfo>& Shipped();
  // The shipped language a tag or locale name asks for: the exact tag first ("pt_BR" and "PT-br" are
  // "pt-BR"), then the language alone ("es-MX" is "es", "pt" is "pt-BR"). Null when none fits.
  static const LanguageInfo* Find(std::string_view tagOrLocale);
  // The language of a POSIX locale value ("de_DE.UTF-8", "ar_EG.utf8@x", "C"); the default when the
  // locale names none that ships.
  static const LanguageInfo& FromLocale(std::string_view locale);
  // The language the process environment asks for: the first set of LC_ALL, LC_MESSAGES and LANG.
  static const LanguageInfo& FromEnvironment();
  // "en, es, pt-BR, ..." for messages.
  static std::string CodeList();
};
