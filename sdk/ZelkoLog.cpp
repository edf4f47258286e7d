#include "sdk/ZelkoLog.h"

#include <iostream>

namespace zelko {
namespace {
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void LogRaw(LogLevel level, const std::string& line) {
  if (Sink()) Sink()(level, line);
  const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
  std::clog << prefix << line << '\n';
}

void LogInfo(const std::string& message) { LogRaw(LogLevel::Info, std::string(kTag) + " " + message); }
void LogWarning(const std::string& message) { LogRaw(LogLevel::Warning, std::string(kTag) + " " + message); }
void LogError(const std::string& message) { LogRaw(LogLevel::Error, std::string(kTag) + " " + message); }

}  // namespace zelko
