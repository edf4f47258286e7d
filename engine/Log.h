#pragma once
// The engine's log: one line per message on stderr. Info and warnings follow the switch the
// start-up sets; errors are always written.
#include <functional>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warn, Error };

class Log {
 public:
  static void SetEnabled(bool enabled);
  static bool Enabled();
  static void Info(std::string_view msg);
  static void Warn(std::string_view msg);
  static void Error(std::string_view msg);
  // Writes a line whatever the switch says: for logs that keep a switch of their own.
  static void Write(LogLevel level, std::string_view msg);
  // Receives every line that passes the switch instead of stderr (tests); an empty function restores stderr.
  // Lines arrive one at a time from any thread; the sink itself must not log.
  static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
};

}  // namespace eng
