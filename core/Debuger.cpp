/*
 * Forwards messages to the engine's log at info, warning or error level, dropping them while
 * EnableLog is false.
 */
#include "core/Debuger.h"

#include "engine/Log.h"

void Debuger::Log(std::string_view msg) {
  if (EnableLog) eng::Log::Write(eng::LogLevel::Info, msg);
}
void Debuger::LogWarning(std::string_view msg) {
  if (EnableLog) eng::Log::Write(eng::LogLevel::Warn, msg);
}
void Debuger::LogError(std::string_view msg) {
  if (EnableLog) eng::Log::Write(eng::LogLevel::Error, msg);
}
