#pragma once
// The facade's log lines: every line carries the tag "[Zelko]" as "{tag} {message}".
#include <functional>
#include <string>

namespace zelko {

enum class LogLevel { Info, Warning, Error };

inline constexpr const char* kTag = "[Zelko]";

void LogInfo(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
// Lines written as they stand (some messages carry the tag inside their own text).
void LogRaw(LogLevel level, const std::string& line);

// Tests watch the lines through this hook; it sees every line before the engine log does.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void SetLogSink(LogSink sink);

}  // namespace zelko
