/*
 * Splits a text into a title row and data rows and answers lookups by row, column name or first
 * cell. The lookups for text end in CellWithDefault, which checks the range and falls back on row
 * 0. A first cell that is not found travels there as row -1 and comes out as the empty text.
 */
#include "themes/ExcelTable.h"

#include <algorithm>

ExcelTable::ExcelTable(const std::string& raw) {
  std::string text = raw;
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  bool first = true;
  size_t start = 0;
  // The bound includes size(), so an empty text still makes one pass and sets an empty title. A
  // closing line feed gives one more empty line, which is skipped.
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // An empty first line means the table has no title row; it does not promote the next line.
    if (first) title_ = TableTitle(line);
    else if (!line.empty()) rows_.emplace_back(line);
    first = false;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

std::string ExcelTable::CellWithDefault(int row, int column) const {
  if (column < 0 || row < 0 || row >= RowCount()) return {};
  std::string text = rows_[static_cast<size_t>(row)].Cell(column);
  // Row 0 has nothing to fall back on, so its cell is returned as it stands, even when empty.
  if (row != 0 && (text.empty() || text == TableRow::Undefined)) return rows_[0].Cell(column);
  return text;
}

std::string ExcelTable::GetTextByRowIndexCellName(int row, const std::string& column) const {
  return CellWithDefault(row, title_.IndexOf(column));
}

std::string ExcelTable::GetTextByRowIndexCellIndex(int row, int column) const {
  if (column < 0 || column >= title_.Count()) column = 0;
  return CellWithDefault(row, column);
}

int ExcelTable::GetRowIndexByFirstCell(const std::string& firstCell) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Count() > 0 && rows_[i].Cell(0) == firstCell) return static_cast<int>(i);
  return -1;
}

std::string ExcelTable::GetTextByFirstCellCellName(const std::string& firstCell, const std::string& column) const {
  return GetTextByRowIndexCellName(GetRowIndexByFirstCell(firstCell), column);
}
