// Theme tables: any text as the table "Theme" (tab-separated, a title row), read cell by cell and
// built into the theme catalogue and its level-unlock track; any text as a cell's number.
#include <filesystem>
#include <fstream>

#include "FuzzTarget.h"
#include "engine/Resources.h"
#include "tests/state/StateReset.h"
#include "themes/ExcelTable.h"
#include "themes/TableMgr.h"
#include "themes/TableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::string text = fuzz::Text(data, size);
  int n = 0;
  (void)TableReader::ParseInt(text, n);

  const ExcelTable table(text);
  const int columns = table.Title().Count();
  for (int r = -1; r <= table.RowCount() && r < 64; ++r)
    for (int c = -1; c <= columns && c < 16; ++c) (void)table.GetTextByRowIndexCellIndex(r, c);
  (void)table.GetRowIndexByFirstCell("THEME_1");

  static const std::string root = fuzz::Scratch("theme-tables");
  std::filesystem::create_directories(root + "/config");
  std::ofstream(root + "/config/Theme.tsv", std::ios::binary | std::ios::trunc) << text;
  eng::Resources::SetRoot(root);
  state_reset::NewDevice();
  TableReader::ClearResoource();
  TableMgr::ResetForTests();
  TableMgr& mgr = TableMgr::Instance();
  mgr.DoLoadTables(nullptr);
  for (const auto& e : mgr.GetAllTheme()) FUZZ_CHECK(mgr.FindTheme(e->id) != nullptr);
  (void)mgr.MaxFreeLevel();
  for (int level : {0, 1, 5, 1000, 2147483647}) {
    ThemeElement* element = nullptr;
    (void)mgr.TryGetUnlockElement(level, element);
    mgr.UpdateToBeUnlockedElement(level);
    (void)mgr.ToBeUnlockedElement();
    (void)mgr.NextToBeUnlockedElement();
    (void)mgr.PreviousUnlockedElement();
  }
  (void)mgr.GetNeedCoin();
  return 0;
}
