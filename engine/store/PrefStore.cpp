// Placeholder in memory until the SQLite store lands.
#include "engine/store/PrefStore.h"

#include <map>
#include <variant>

namespace eng {
namespace {
std::map<std::string, std::variant<int, float, std::string>>& Values() {
  static std::map<std::string, std::variant<int, float, std::string>> values;
  return values;
}
}  // namespace

PrefStore& PrefStore::Get() {
  static PrefStore instance;
  return instance;
}
bool PrefStore::Open(const std::string&) { return true; }
void PrefStore::Close() {}
int PrefStore::GetInt(const std::string& key, int def) const {
  auto it = Values().find(key);
  return it != Values().end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : def;
}
float PrefStore::GetFloat(const std::string& key, float def) const {
  auto it = Values().find(key);
  return it != Values().end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : def;
}
std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
  auto it = Values().find(key);
  return it != Values().end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                   : def;
}
void PrefStore::SetInt(const std::string& key, int value) { Values()[key] = value; }
void PrefStore::SetFloat(const std::string& key, float value) { Values()[key] = value; }
void PrefStore::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
bool PrefStore::HasKey(const std::string& key) const { return Values().count(key) > 0; }
void PrefStore::DeleteKey(const std::string& key) { Values().erase(key); }
void PrefStore::DeleteAll() { Values().clear(); }
void PrefStore::Save() {}
void PrefStore::ResetForTests() { Values().clear(); }

}  // namespace eng
