/*
 * Turns a title line into searchable column names.
 */
#include "themes/TableTitle.h"

#include "themes/TableRow.h"

TableTitle::TableTitle(const std::string& line) : line_(line) {
  // SplitTabs would turn an empty line into one nameless column.
  if (!line.empty()) names_ = TableRow::SplitTabs(line);
}

int TableTitle::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}
