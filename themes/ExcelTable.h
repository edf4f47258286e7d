#pragma once
// A parsed text table: a title row of column names and numbered data rows. Row 0 is the table's
// default row: an empty or missing cell of another row reads row 0's cell of that column.
#include <string>
#include <vector>

#include "themes/TableRow.h"
#include "themes/TableTitle.h"

class ExcelTable {
 public:
  ExcelTable() = default;
  // Carriage returns are dropped, lines split at line feeds, empty lines skipped wherever they
  // stand; the first line of the text (when not empty) is the title row.
  explicit ExcelTable(const std::string& text);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const TableTitle& Title() const { return title_; }

  // The empty text for an unknown column or a row outside the table.
  std::string GetTextByRowIndexCellName(int row, const std::string& column) const;
  // A column index outside the title row is taken as column 0.
  std::string GetTextByRowIndexCellIndex(int row, int column) const;
  // The row whose first cell equals `firstCell` (the first such row).
  std::string GetTextByFirstCellCellName(const std::string& firstCell, const std::string& column) const;
  // Position of the first row whose first cell equals `firstCell`, -1 when none does.
  int GetRowIndexByFirstCell(const std::string& firstCell) const;

 private:
  std::string CellWithDefault(int row, int column) const;

  TableTitle title_;
  std::vector<TableRow> rows_;
};
