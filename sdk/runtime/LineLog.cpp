#include "sdk/runtime/LineLog.h"

#include <filesystem>

namespace zelko {

void LineLog::Open(const std::string& dataDir, const char* fileName) {
  Close();
  if (dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  path_ = (std::filesystem::path(dataDir) / fileName).string();
  out_.open(path_, std::ios::app | std::ios::binary);
}

void LineLog::Close() {
  if (out_.is_open()) out_.close();
  path_.clear();
}

void LineLog::WriteLine(const std::string& line) {
  if (!out_.is_open()) return;
  out_ << line << '\n';
  out_.flush();
}

}  // namespace zelko
