#pragma once
// Every text the player reads is fetched here by its key ("70001", "AdsNotReady", the constants of
// TranslationDefine) in the current language. The language comes from the system locale unless the
// start-up sets one (--lang); the texts of each language are data/localization/<tag>.json.
#include <string>

class LocalizationHelper {
 public:
  // The key's text in the current language, trimmed and marked right to left for right-to-left
  // languages (see LocalizationTable::ForDisplay). No parameters are filled in. A key without a text
  // in the current language gives the empty text.
  static std::string GetLocalization(const std::string& key);
  // Switches to a shipped language by tag or locale name ("pt_BR" is "pt-BR"); an unknown one, or one
  // whose texts cannot be read, falls back to English (logged).
  static void SetLanguage(const std::string& code);
  // The tag of the current language ("en", "pt-BR", "ar").
  static const std::string& Language();
  // English name of the current language ("Thai"), as the support mail reports it.
  static const std::string& LanguageName();
  static bool IsRightToLeft();

  // Forgets the language and its texts; the next call reads the environment again.
  static void ResetForTests();
};
