/*
 * Passes each line to the test hook first and the engine log second; the three tagged calls add
 * the tag and go through LogRaw.
 */
#include "sdk/ZelkoLog.h"

#include "engine/Log.h"

namespace zelko {
namespace {
// Built on first use, so the hook exists whenever the first line is written or the first sink is
// set.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void LogRaw(LogLevel level, const std::string& line) {
  if (Sink()) Sink()(level, line);
  switch (level) {
    case LogLevel::Info: eng::Log::Info(line); break;
    case LogLevel::Warning: eng::Log::Warn(line); break;
    case LogLevel::Error: eng::Log::Error(line); break;
  }
}

void LogInfo(const std::string& message) { LogRaw(LogLevel::Info, std::string(kTag) + " " + message); }
void LogWarning(const std::string& message) { LogRaw(LogLevel::Warning, std::string(kTag) + " " + message); }
void LogError(const std::string& message) { LogRaw(LogLevel::Error, std::string(kTag) + " " + message); }

}  // namespace zelko
