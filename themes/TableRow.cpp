/*
 * Splits a line at tabs and reads cells with bounds checks.
 */
#include "themes/TableRow.h"

std::string TableRow::Cell(int column) const {
  if (column < 0 || column >= Count()) return Undefined;
  return cells_[static_cast<size_t>(column)];
}

std::vector<std::string> TableRow::SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    // "a\t\tb" gives "a", "" and "b"; an empty line gives one empty cell.
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}
