#pragma once
// The remote switch of the ad keyword tiers ("keywords_config": {"enable": bool}), read straight
// from the remote-configuration service. Missing, empty or unreadable means off; an unreadable
// value is reported to the crash reporter.
#include <string>

struct KeywordsConfig {
  static constexpr const char* kKey = "keywords_config";
  bool enable = false;

  static bool Enabled();
  // The switch of a text; false (and `error` set when the text is not empty) unless it reads as on.
  static bool Parse(const std::string& text, std::string& error);
};
