#pragma once
// The local crash reporter: breadcrumbs, log lines, exceptions and custom keys appended to
// crash.log in the data folder, one line each.
#include <string>

#include "sdk/runtime/LineLog.h"

namespace zelko {

class CrashReporter {
 public:
  static constexpr const char* kFileName = "crash.log";
  void Open(const std::string& dataDir);
  void Close();
  void Breadcrumb(const std::string& text) { Write("breadcrumb", text); }
  void Log(const std::string& text) { Write("log", text); }
  void Exception(const std::string& text) { Write("exception", text); }
  void CustomKey(const std::string& key, const std::string& value) { Write("key", key + "=" + value); }
  const std::string& FilePath() const { return log_.Path(); }
  int LinesWritten() const { return lines_; }

 private:
  void Write(const char* kind, const std::string& text);
  LineLog log_;
  int lines_ = 0;
};

}  // namespace zelko
