#include "state/ConfigMgr.h"

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "sdk/ZelkoSDK.h"

namespace {

using CacheKey = std::pair<std::string, std::type_index>;

struct Statics {
  RemoteConfigData data;
  std::map<std::string, std::string> defaults;
  std::map<CacheKey, std::shared_ptr<const void>> defaultRecords;  // the default text's record, per type
  std::map<CacheKey, ConfigMgr::Parsed> parsed;                   // the last text read, per type
};

// Holding a pointer inside a function delays construction to first use and lets ResetForTests
// discard everything. References returned earlier by Data, Defaults or EmailAddress dangle after
// such a reset.
std::unique_ptr<Statics>& Holder() {
  static std::unique_ptr<Statics> s;
  return s;
}

Statics& S() {
  auto& s = Holder();
  if (!s) {
    s = std::make_unique<Statics>();
    s->data = RemoteConfigData::Load();
    // If the asset lists a key twice, the later entry wins.
    for (auto& e : s->data.entries) s->defaults[e.key] = e.value;
    // The old in-game UI switch is always entered as off, whatever the asset says.
    s->defaults["old_ingame_ui_config"] = R"({"enable":false})";
  }
  return *s;
}

struct Listener {
  int id;
  std::string key;
  std::type_index type;
  std::function<void(const void*)> fn;
};

// Listeners outlive a reset of the parsed records: their owners take them away. Never destroyed, so an
// owner destroyed at exit (the player data is a static) still finds the list it unlistens from.
std::vector<Listener>& Listeners() {
  static auto* l = new std::vector<Listener>();
  return *l;
}

}  // namespace

const RemoteConfigData& ConfigMgr::Data() { return S().data; }
const std::map<std::string, std::string>& ConfigMgr::Defaults() { return S().defaults; }
void ConfigMgr::ResetForTests() { Holder().reset(); }

void ConfigMgr::LogBad(const std::string& key, const char* what, const std::string& why) {
  eng::Log::Error("ConfigMgr: " + std::string(what) + " value of \"" + key + "\" " + why);
}

bool ConfigMgr::ParseJson(const std::string& text, nlohmann::json& out, std::string& why) {
  return eng::ParseJsonBounded(text, out, why);
}

const ConfigMgr::Parsed& ConfigMgr::Read(const std::string& key, std::type_index type, const Fill& fill) {
  Statics& s = S();
  const CacheKey ck{key, type};
  const std::string text = ZelkoSDK::GetRemoteString(key, "");
  auto found = s.parsed.find(ck);
  if (found != s.parsed.end() && found->second.text == text) return found->second;

  auto def = s.defaults.find(key);
  auto defRecord = s.defaultRecords.find(ck);
  if (def != s.defaults.end() && defRecord == s.defaultRecords.end()) {
    auto rec = fill(def->second, nullptr, key, "default");
    // A default text that does not read leaves the record's own initial values.
    if (!rec) rec = fill("{}", nullptr, key, "default");
    defRecord = s.defaultRecords.emplace(ck, std::move(rec)).first;
  }
  const void* fallback = defRecord != s.defaultRecords.end() ? defRecord->second.get() : nullptr;

  Parsed p;
  p.text = text;
  if (!text.empty()) {
    p.record = fill(text, fallback, key, "remote");
    p.remote = p.record != nullptr;
  }
  if (!p.record && defRecord != s.defaultRecords.end()) p.record = defRecord->second;
  Parsed& kept = s.parsed[ck] = std::move(p);
  if (kept.remote) {
    // A copy: a listener may add or remove listeners.
    const auto listeners = Listeners();
    for (const auto& l : listeners)
      if (l.key == key && l.type == type) l.fn(kept.record.get());
  }
  return kept;
}

int ConfigMgr::AddListener(const std::string& key, std::type_index type, std::function<void(const void*)> fn) {
  static int next = 0;
  Listeners().push_back({++next, key, type, std::move(fn)});
  return next;
}

void ConfigMgr::Unlisten(int id) {
  auto& l = Listeners();
  std::erase_if(l, [id](const Listener& e) { return e.id == id; });
}

::ModuleConfig ConfigMgr::DeadEndConfig() {
  ::ModuleConfig on;
  on.enable = true;
  return GetRemtoConfig<::ModuleConfig>("dead_end_notice").value_or(on);
}

// This and the accessors below read the loaded asset directly, so remote values cannot change
// them.
bool ConfigMgr::IsApplyKeepWakeInAndroid() { return Data().IsApplyKeepWakeInAndroid; }
std::string ConfigMgr::ShareUrl() { return Data().ShareAndroid; }
const std::vector<std::string>& ConfigMgr::EmailAddress() { return Data().EmailAddress; }
std::string ConfigMgr::EmailTitle() { return Data().EmailTitle; }
bool ConfigMgr::OpenAdTubeIconAlpha() { return Data().OpenAdTubeIconAlpha; }
