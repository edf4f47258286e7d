/*
 * Checks how tab-separated text turns into a table and how its cells are found, first on tables
 * built straight from a string, then on tables loaded from a file and registered by name. Data
 * rows count from 0 below the title row, and a cell that is empty or absent takes its value from
 * row 0. Names and rows outside the table give an empty string. The registry is static state, so
 * the last test clears it before loading anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "themes/ExcelTable.h"
#include "themes/TableReader.h"

namespace {

// Cells separated by single tabs; the BALL_2 row has only two cells.
const std::string kThemeRows = "ID\tLevel\tCoin\nTUBE_1\t0\t0\nTUBE_2\t\t800\nBALL_2\t15\n";

// One lookup in one table. `row` leaves the title out: in kThemeRows, row 1 is TUBE_2.
struct Lookup {
  const char* what;
  std::string text;
  int row;
  const char* column;
  const char* expected;
};

class TableReaderCases : public ::testing::TestWithParam<Lookup> {};

TEST_P(TableReaderCases, ReadsTheCellTheLookupRulesName) {
  const Lookup& c = GetParam();
  EXPECT_EQ(ExcelTable(c.text).GetTextByRowIndexCellName(c.row, c.column), c.expected) << c.what;
}

// Row 2 of kThemeRows, BALL_2, has no third cell, so "Coin" reads as undefined and gives way to
// row 0's "0". Row 0 has nothing to fall back on, so its own "" or "undefined" comes through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableReaderCases,
    ::testing::Values(
        Lookup{"a plain cell", kThemeRows, 1, "Coin", "800"},
        Lookup{"an empty cell falls back to row 0", kThemeRows, 1, "Level", "0"},
        Lookup{"a short row reads undefined, then row 0", kThemeRows, 2, "Coin", "0"},
        Lookup{"row 0 keeps its own empty cell", "ID\tLevel\nTUBE_1\t\nTUBE_2\t4\n", 0, "Level", ""},
        Lookup{"row 0 keeps its own undefined", "ID\tLevel\nTUBE_1\nTUBE_2\t4\n", 0, "Level", "undefined"},
        Lookup{"carriage returns are removed", "ID\tLevel\r\nTUBE_1\t7\r\n", 0, "Level", "7"},
        Lookup{"empty lines are skipped and do not count as rows", "ID\tLevel\n\nTUBE_1\t1\n\n\nTUBE_2\t2\n", 1,
               "Level", "2"},
        Lookup{"a column the title lacks", kThemeRows, 1, "Price", ""},
        Lookup{"column names are case-sensitive", kThemeRows, 1, "coin", ""},
        Lookup{"a negative row", kThemeRows, -1, "ID", ""},
        Lookup{"a row past the end", kThemeRows, 3, "ID", ""},
        Lookup{"an empty first line: no title row", "\nTUBE_1\t0\n", 0, "ID", ""}));

TEST(TableReader, IntegerCellsAreCutAtTheFullStopAndReadWithSignAndSpaces) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  // Cutting is not rounding: "250.7" gives 250, while ".5" leaves no digits before the stop and
  // fails. The lowest int is written as a subtraction because 2147483648 alone does not fit an
  // int.
  for (const Case& c : {Case{"12.0", true, 12}, Case{"250.7", true, 250}, Case{" -7 ", true, -7}, Case{"+3", true, 3},
                        Case{"2147483647", true, 2147483647}, Case{"-2147483648", true, -2147483647 - 1},
                        Case{"2147483648", false, 0}, Case{"", false, 0}, Case{"undefined", false, 0},
                        Case{"1x", false, 0}, Case{".5", false, 0}}) {
    int v = 0;
    EXPECT_EQ(TableReader::ParseInt(c.text, v), c.ok) << c.text;
    // The value is compared only after a successful parse; what a failed one leaves in `v` is not
    // part of the contract tested here.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(TableReader, RegistersByNameKeepsTheFirstCopyAndIgnoresMissingFiles) {
  TableReader::ClearResoource();
  const std::string path = "theme_table.tsv";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // loader opens the file.
  std::ofstream(path) << "ID\tLevel\tCoin\r\nTUBE_1\t0\t0\r\nTUBE_2\t12.0\t800\r\n";
  int calls = 0;
  TableReader::LoadResouceTable(path, "Theme", [&] { ++calls; }, true);
  EXPECT_EQ(TableReader::GetTableTotleRowNum("Theme"), 2);
  EXPECT_EQ(TableReader::GetIntFromTable("Theme", 1, "Level"), 12);
  EXPECT_EQ(TableReader::GetTableTitle("Theme"), "ID\tLevel\tCoin");

  std::ofstream(path) << "ID\nOTHER\n";
  TableReader::LoadResouceTable(path, "Theme", [&] { ++calls; }, true);
  // The callback ran for the repeated load too, yet row 1 still reads TUBE_2: the rewritten file
  // has a single data row and did not replace the first copy.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(TableReader::GetStringFromTable("Theme", 1, "ID"), "TUBE_2");

  // A file that cannot be found runs no callback and registers nothing, so later reads give 0 rows
  // and empty text.
  TableReader::LoadResouceTable("no/such/table", "Missing", [&] { ++calls; }, true);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(TableReader::GetTableTotleRowNum("Missing"), 0);
  EXPECT_EQ(TableReader::GetStringFromTable("Missing", 0, "ID"), "");

  const ExcelTable* t = TableReader::Find("Theme");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetTextByFirstCellCellName("TUBE_2", "Coin"), "800");
  EXPECT_EQ(t->GetTextByFirstCellCellName("TUBE_9", "Coin"), "");
  EXPECT_EQ(t->GetTextByRowIndexCellIndex(1, 9), "TUBE_2") << "a column index outside the title is column 0";
  TableReader::ClearResource("Theme");
  EXPECT_EQ(TableReader::Find("Theme"), nullptr);
}

}  // namespace
