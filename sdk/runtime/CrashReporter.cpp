#include "sdk/runtime/CrashReporter.h"

#include <ctime>
#include <filesystem>

namespace zelko {

void CrashReporter::Open(const std::string& dataDir) {
  Close();
  if (dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  path_ = (std::filesystem::path(dataDir) / kFileName).string();
  out_.open(path_, std::ios::app | std::ios::binary);
}

void CrashReporter::Close() {
  if (out_.is_open()) out_.close();
  path_.clear();
}

void CrashReporter::Write(const char* kind, const std::string& text) {
  ++lines_;
  if (!out_.is_open()) return;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  std::string line = text;
  for (auto& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  out_ << stamp << ' ' << kind << ' ' << line << '\n';
  out_.flush();
}

}  // namespace zelko
