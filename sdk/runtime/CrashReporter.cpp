/*
 * Stamps each entry with UTC time and its kind, then appends it to the log.
 */
#include "sdk/runtime/CrashReporter.h"

#include <ctime>

namespace zelko {

void CrashReporter::Open(const std::string& dataDir) { log_.Open(dataDir, kFileName); }
void CrashReporter::Close() { log_.Close(); }

void CrashReporter::Write(const char* kind, const std::string& text) {
  // Counts calls, including those made while no log is open.
  ++lines_;
  if (!log_.IsOpen()) return;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  std::string line = text;
  // Line breaks become spaces so that one entry stays one line.
  for (auto& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  log_.WriteLine(std::string(stamp) + ' ' + kind + ' ' + line);
}

}  // namespace zelko
