#pragma once
// The registry of loaded text tables, by table name. Main thread only.
#include <functional>
#include <string>

class ExcelTable;

class TableReader {
 public:
  // Reads the resource at `path` (or, when `isAbsolutePath` is set and there is no such resource,
  // the file at `path`), and registers it as `name`. A table already registered under `name` is
  // kept and the callback still runs; text that cannot be read is logged, nothing is registered and
  // the callback does not run.
  static void LoadResouceTable(const std::string& path, const std::string& name,
                               const std::function<void()>& callBack, bool isAbsolutePath);
  // 0 for a table that is not registered.
  static int GetTableTotleRowNum(const std::string& name);
  static std::string GetStringFromTable(const std::string& name, int row, const std::string& column);
  // The cell cut at its first full stop, as a 32-bit decimal integer; 0 (logged) when it holds none.
  static int GetIntFromTable(const std::string& name, int row, const std::string& column);
  static std::string GetTableTitle(const std::string& name);
  static const ExcelTable* Find(const std::string& name);
  static void ClearResource(const std::string& name);
  static void ClearResoource();

  // The integer read of a cell text; false when it is not a whole decimal number in range.
  static bool ParseInt(const std::string& text, int& out);
};
