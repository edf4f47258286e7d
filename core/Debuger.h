#pragma once
// The game's own log, one line per message, with a switch of its own: start-up turns it on for
// debug builds and when the stored logging switch is on, and off otherwise, independently of the
// engine's log.
#include <string_view>

class Debuger {
 public:
  static inline bool EnableLog = true;
  static void Log(std::string_view msg);
  static void LogWarning(std::string_view msg);
  static void LogError(std::string_view msg);
};
