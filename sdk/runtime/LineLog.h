#pragma once
// An append-only text file in the data folder. Each line is flushed as it is written, so a killed
// process leaves only whole lines behind.
#include <fstream>
#include <string>

namespace zelko {

class LineLog {
 public:
  // Appends to DIR/fileName from now on; an empty folder leaves the log closed.
  void Open(const std::string& dataDir, const char* fileName);
  void Close();
  bool IsOpen() const { return out_.is_open(); }
  // Writes `line` and a line break; nothing when closed.
  void WriteLine(const std::string& line);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::ofstream out_;
};

}  // namespace zelko
