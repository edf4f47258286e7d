#pragma once
// One data row of a text table: plain cells, no quoting; a row may be shorter than the title row.
#include <string>
#include <vector>

class TableRow {
 public:
  static constexpr const char* Undefined = "undefined";

  TableRow() = default;
  explicit TableRow(const std::string& line) : cells_(SplitTabs(line)) {}

  // The cell at `column`; "undefined" past the end of a short row (and for a negative column).
  std::string Cell(int column) const;
  int Count() const { return static_cast<int>(cells_.size()); }

  static std::vector<std::string> SplitTabs(const std::string& line);

 private:
  std::vector<std::string> cells_;
};
