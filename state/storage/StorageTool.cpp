/*
 * Forwards typed values to the one preference store and holds the parts of record storage that
 * need no template. Loading a record passes through ParseRecord before its fields are filled;
 * saving ends in StoreRecordText, which writes and flushes. Failures from either path, and from
 * single members, end as error lines in the engine log.
 */
#include "state/storage/StorageTool.h"

#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "engine/store/PrefStore.h"

namespace {
void WriteLog(const std::string& line) { eng::Log::Error(line); }
}  // namespace

// Called from the field visitor in FromJson, which then goes on to the next member.
void record_json::ReportMember(const char* name, const std::string& why) {
  WriteLog(std::string("[StorageTool] member ") + name + " " + why + "; it keeps its zero value");
}

int StorageTool::GetInt(std::string_view key, int def) { return eng::PrefStore::Get().GetInt(std::string(key), def); }
void StorageTool::SetInt(std::string_view key, int value) { eng::PrefStore::Get().SetInt(std::string(key), value); }
float StorageTool::GetFloat(std::string_view key, float def) {
  return eng::PrefStore::Get().GetFloat(std::string(key), def);
}
void StorageTool::SetFloat(std::string_view key, float value) {
  eng::PrefStore::Get().SetFloat(std::string(key), value);
}
std::string StorageTool::GetString(std::string_view key, std::string_view def) {
  return eng::PrefStore::Get().GetString(std::string(key), std::string(def));
}
void StorageTool::SetString(std::string_view key, std::string_view value) {
  eng::PrefStore::Get().SetString(std::string(key), std::string(value));
}
bool StorageTool::HasKey(std::string_view key) { return eng::PrefStore::Get().HasKey(std::string(key)); }
void StorageTool::DeleteKey(std::string_view key) { eng::PrefStore::Get().DeleteKey(std::string(key)); }
void StorageTool::Save() { eng::PrefStore::Get().Save(); }

bool StorageTool::ParseRecord(std::string_view name, const std::string& text, record_json::Json& out) {
  std::string error;
  const bool ok = eng::ParseJsonPruned(text, out, error);
  // Tested apart from the result, so a text that parses but still comes back with a message is
  // logged and loaded.
  if (!error.empty()) LogError(name, error);
  return ok;
}

void StorageTool::StoreRecordText(std::string_view name, const std::string& text) {
  // An empty text would read back as no record, so the one already stored is left in place.
  if (text.empty()) return;
  SetString(RecordKey(name), text);
  Save();
}

void StorageTool::LogError(std::string_view name, std::string_view what) {
  WriteLog("[StorageTool] record " + std::string(name) + ": " + std::string(what));
}
