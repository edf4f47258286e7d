#pragma once
// An append-only text file in the data folder. Each line reaches the file whole or not at all: a write
// the disk refuses part-way (full disk) is cut back, and the next line tries again, so the log recovers
// when writing works again. A killed process leaves only whole lines behind.
#include <string>

namespace zelko {

class LineLog {
 public:
  LineLog() = default;
  ~LineLog() { Close(); }
  LineLog(const LineLog&) = delete;
  LineLog& operator=(const LineLog&) = delete;

  // Appends to DIR/fileName from now on; an empty folder leaves the log closed. A line cut short at
  // the end of the file (an older write the disk refused) is removed first.
  void Open(const std::string& dataDir, const char* fileName);
  void Close();
  // True once a file was chosen, also while the disk refuses writes (every line tries again).
  bool IsOpen() const { return !path_.empty(); }
  // Writes `line` and a line break; false when nothing was written (closed, or the disk refused it).
  bool WriteLine(const std::string& line);
  const std::string& Path() const { return path_; }

 private:
  bool EnsureFile();
  std::string path_;
  int fd_ = -1;
};

}  // namespace zelko
