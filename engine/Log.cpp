/*
 * Formats log messages and sends them to stderr or to an installed sink. Info and Warn consult an
 * atomic switch first, while Error and Write go straight to WriteLine, where one mutex covers both
 * the sink and the output.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace eng {

namespace {
// Worker threads (downloads) log too: one line at a time, whole.
std::atomic<bool> g_enabled{true};
std::mutex& Lock() {
  static std::mutex m;
  return m;
}
std::function<void(LogLevel, std::string_view)>& Sink() {
  static std::function<void(LogLevel, std::string_view)> sink;
  return sink;
}
void WriteLine(LogLevel level, std::string_view msg) {
  // Held while the sink runs; std::mutex is not recursive, so a sink that logged would lock it
  // twice.
  std::lock_guard<std::mutex> lock(Lock());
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
  if (g_enabled) WriteLine(LogLevel::Info, msg);
}
void Log::Warn(std::string_view msg) {
  if (g_enabled) WriteLine(LogLevel::Warn, msg);
}
void Log::Error(std::string_view msg) { WriteLine(LogLevel::Error, msg); }
void Log::Write(LogLevel level, std::string_view msg) { WriteLine(level, msg); }
void Log::SetSink(std::function<void(LogLevel, std::string_view)> sink) {
  // Waits for a line in progress, so the old sink is not replaced in mid-call.
  std::lock_guard<std::mutex> lock(Lock());
  Sink() = std::move(sink);
}

}  // namespace eng
