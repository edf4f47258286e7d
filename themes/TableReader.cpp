/*
 * Keeps parsed text tables in one process-wide map and answers cell, row-count and title queries
 * by table name. LoadResouceTable has to register a table before the queries give anything: until
 * then they fall back to 0 or an empty string. The queries go through Find, and integer reads go
 * further, taking the cell as text and passing it to ParseInt. Nothing here locks the map.
 */
#include "themes/TableReader.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "themes/ExcelTable.h"

namespace {

std::map<std::string, ExcelTable>& Tables() {
  static std::map<std::string, ExcelTable> tables;
  return tables;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

void TableReader::LoadResouceTable(const std::string& path, const std::string& name,
                                   const std::function<void()>& callBack, bool isAbsolutePath) {
  // The resource is tried first even for an absolute path; the file is read when that gives
  // nothing or an empty text.
  std::optional<std::string> text = eng::Resources::LoadText(path);
  if ((!text || text->empty()) && isAbsolutePath) text = ReadFile(path);
  if (!text || text->empty()) {
    eng::Log::Error("table not found or empty: " + path);
    return;
  }
  if (Tables().count(name) != 0) {
    eng::Log::Warn("table " + name + " is already loaded; keeping it");
  } else {
    Tables().emplace(name, ExcelTable(*text));
  }
  if (callBack) callBack();
}

// The pointer aims into the map: later loads leave it valid, but ClearResource for that name or
// ClearResoource ends it.
const ExcelTable* TableReader::Find(const std::string& name) {
  auto it = Tables().find(name);
  return it == Tables().end() ? nullptr : &it->second;
}

int TableReader::GetTableTotleRowNum(const std::string& name) {
  const ExcelTable* t = Find(name);
  return t ? t->RowCount() : 0;
}

std::string TableReader::GetStringFromTable(const std::string& name, int row, const std::string& column) {
  const ExcelTable* t = Find(name);
  return t ? t->GetTextByRowIndexCellName(row, column) : std::string();
}

bool TableReader::ParseInt(const std::string& cell, int& out) {
  // Drops any fraction instead of rounding: "12.9" reads as 12, while ".5" leaves no digits and
  // fails.
  const std::string text = cell.substr(0, cell.find('.'));
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t digitsFrom = i;
  long long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i++] - '0');
    // The limit is one above the int maximum so that -2147483648 still gets through; stopping here
    // also keeps value from overflowing on long digit runs. A positive 2147483648 is turned down
    // by the range check below.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (i == digitsFrom) return false;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i != text.size()) return false;
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

int TableReader::GetIntFromTable(const std::string& name, int row, const std::string& column) {
  const std::string text = GetStringFromTable(name, row, column);
  int value = 0;
  if (!ParseInt(text, value)) {
    eng::Log::Error("table " + name + " row " + std::to_string(row) + " column " + column + ": \"" + text +
                    "\" is not a whole number; reading 0");
    return 0;
  }
  return value;
}

std::string TableReader::GetTableTitle(const std::string& name) {
  const ExcelTable* t = Find(name);
  return t ? t->Title().Line() : std::string();
}

void TableReader::ClearResource(const std::string& name) { Tables().erase(name); }
void TableReader::ClearResoource() { Tables().clear(); }
