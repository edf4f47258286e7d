#pragma once
// The local crash reporter: breadcrumbs, log lines, exceptions and custom keys appended to
// crash.log in the data folder, one line each.
#include <fstream>
#include <string>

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
  const std::string& FilePath() const { return path_; }
  int LinesWritten() const { return lines_; }

 private:
  void Write(const char* kind, const std::string& text);
  std::string path_;
  std::ofstream out_;
  int lines_ = 0;
};

}  // namespace zelko
