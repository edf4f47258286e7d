#pragma once
// The title row of a text table: the column names, in file order.
#include <string>
#include <vector>

class TableTitle {
 public:
  TableTitle() = default;
  // The first line of the file split at tabs; an empty line gives a table without columns.
  explicit TableTitle(const std::string& line);

  // Position of the first column named exactly `name`, -1 when there is none.
  int IndexOf(const std::string& name) const;
  int Count() const { return static_cast<int>(names_.size()); }
  // The line as read.
  const std::string& Line() const { return line_; }

 private:
  std::string line_;
  std::vector<std::string> names_;
};
