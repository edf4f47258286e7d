#include "engine/Log.h"

#include <cstdio>
#include <string>

namespace eng {

namespace {
bool g_enabled = true;
std::function<void(LogLevel, std::string_view)>& Sink() {
  static std::function<void(LogLevel, std::string_view)> sink;
  return sink;
}
void Write(LogLevel level, std::string_view msg) {
  if (Sink()) {
    Sink()(level, msg);
    return;
  }
  const char* tag = level == LogLevel::Info ? "INFO " : level == LogLevel::Warn ? "WARN " : "ERROR";
  std::string line = std::string(tag) + " " + std::string(msg) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}
}  // namespace

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }
void Log::Info(std::string_view msg) {
  if (g_enabled) Write(LogLevel::Info, msg);
}
void Log::Warn(std::string_view msg) {
  if (g_enabled) Write(LogLevel::Warn, msg);
}
void Log::Error(std::string_view msg) { Write(LogLevel::Error, msg); }
void Log::SetSink(std::function<void(LogLevel, std::string_view)> sink) { Sink() = std::move(sink); }

}  // namespace eng
