#pragma once
// The few services the rating flow and the sharing helper ask of the screens: a localized text, the
// current language and a one-line toast. Each forwards to the screens' own helper when the build has
// one, and falls back to the key itself and the log otherwise.
#include <functional>
#include <string>

class RatingTexts {
 public:
  static std::string Get(const std::string& key);
  static std::string Language();
  static void Toast(const std::string& text);

  // Set by the screens layer at start-up.
  static inline std::function<std::string(const std::string&)> Localize;
  static inline std::function<std::string()> CurrentLanguage;
  static inline std::function<void(const std::string&)> ShowToast;
};
