#include "state/RemoteConfigData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// Each field pair of the asset ("<Name>Key"/"<Name>Value") with the remote key and default text it
// stands for, in table order.
struct BuiltInEntry {
  const char* name;
  const char* key;
  const char* value;
};
constexpr BuiltInEntry kBuiltIn[] = {
    {"AppRater", "app_rater",
     R"({"gap_days":1,"last_pop_gap_days":7,"finish_games":10,"iar_pop_levels":0})"},
    {"MapDesc", "main_levels_config",
     R"({"update_at":"1766448000000","url":"https://files.example.com/vialyn/levels/main.json","start_level":100})"},
    {"SpecifiedMapDesc", "specified_levels_config",
     R"({"update_at":"1766448000000","url":"https://files.example.com/vialyn/levels/specified.json"})"},
    {"SpecifiedLevelConfig", "specified_level_config",
     R"({"enable":true,"start":5,"offset":5})"},
    {"BoomConfig", "bomb_config",
     R"({"enable":false,"start":5,"offset":5,"guide_step":"1-28,2-28,3-25,4-25,5-28,6-30,7-40,8-20,9-20,10-22,11-30,12-22,13-30,14-20,15-25,16-18,17-40,18-30,19-28,20-32","step":"4-6-25,4-8-25,5-6-25,5-8-30,6-6-30,7-6-35,6-8-40,7-8-45,9-6-45,8-8-55,10-6-55,9-8-60,11-6-60,12-6-60"})"},
    {"QuestionRuleConfig", "question_rule",
     R"({"enable":false,"start":5,"offset":3})"},
    {"DailyChallengeConfig", "daily_challenge",
     R"({"enable":false,"start":15,"month_switch":false,"rv":false})"},
    {"LevelCoinsConfig", "getcoins_config",
     R"({"enable":false,"startlevel":3,"wintimes":[4,6]})"},
    {"LuckyCoinConfig", "luckycoins_config",
     R"({"enable":true,"start":5,"probability":0.1,"coins":[10,20],"limit":3000,"limit_prob":0.05})"},
    {"UndoConfig", "undo_config",
     R"({"enable":false,"refresh":false})"},
    {"MusicConfig", "music_config",
     R"({"enable":false})"},
    {"CustomAdTubeConfig", "custom_ad_tube_num",
     R"({"enable":false,"value":2})"},
    {"SkinBarConfig", "skin_progressbar_config",
     R"({"enable":false})"},
    {"SkiplevelConfig", "skip_level_config",
     R"({"enable":false})"},
    {"DeadEndConfig", "dead_end_notice",
     R"({"enable":true})"},
    {"KeepWakeConfig", "keep_wake_config",
     R"({"enable":true,"keep_wake_time":600,"interval_time":10})"},
    {"EnoughCoinsConfig", "enoughcoins_config",
     R"({"enable":false,"startlevel":19,"cdlevels":50})"},
    {"ThemeAdConfig", "theme_ad",
     R"({"enable":false})"},
    {"FortuneWheelConfig", "luckyspin_config",
     R"({"enable":true,"popup":true,"start":9,"times":[1,3],"probability":[23,8,1,17.5,15,17.5,9,9]})"},
    {"InGameIconConfig", "ingameicon_config",
     R"({"skin_enable":false,"shop_enable":false})"},
    {"OldGameUIConfig", "old_ingame_ui_config",
     R"({"enable":false})"},
};

}  // namespace

const std::vector<std::pair<const char*, const char*>>& RemoteConfigData::FieldNames() {
  // Built on the first call and kept for the run, so the returned reference stays valid. It holds
  // the compiled keys: a key that the asset overrides in Load does not show up here.
  static const std::vector<std::pair<const char*, const char*>> names = [] {
    std::vector<std::pair<const char*, const char*>> v;
    for (const auto& e : kBuiltIn) v.emplace_back(e.name, e.key);
    return v;
  }();
  return names;
}

RemoteConfigData RemoteConfigData::BuiltIn() {
  RemoteConfigData d;
  // The literals are copied into strings the record owns, which lets Load overwrite them without
  // touching the table.
  for (const auto& e : kBuiltIn) d.entries.push_back({e.name, e.key, e.value});
  d.EmailAddress = {"support@example.com"};
  d.ShareAndroid = "https://example.com/vialyn";
  return d;
}

RemoteConfigData RemoteConfigData::Load() {
  RemoteConfigData d = BuiltIn();
  auto j = eng::Resources::LoadJson("config/RemoteConfigData");
  // A root that is an array or a plain value counts as broken too, and the record goes back
  // exactly as BuiltIn made it.
  if (!j || !j->is_object()) {
    eng::Log::Error("RemoteConfigData: the asset config/RemoteConfigData is missing or broken; built-in defaults used");
    return d;
  }
  // The asset may override any field; a field of the wrong type keeps the built-in value.
  for (auto& e : d.entries) {
    // Key and value are looked up apart, so an asset with only "BoomConfigValue" replaces the text
    // and leaves "bomb_config" as the key.
    auto k = j->find(e.name + "Key");
    auto v = j->find(e.name + "Value");
    if (k != j->end() && k->is_string()) e.key = k->get<std::string>();
    if (v != j->end() && v->is_string()) e.value = v->get<std::string>();
  }
  // Both readers write only on an exact type match: a 1 or "true" given for a flag is ignored
  // without a log line, and the field keeps what it had.
  auto readBool = [&](const char* name, bool& field) {
    if (auto it = j->find(name); it != j->end() && it->is_boolean()) field = it->get<bool>();
  };
  auto readString = [&](const char* name, std::string& field) {
    if (auto it = j->find(name); it != j->end() && it->is_string()) field = it->get<std::string>();
  };
  readBool("IsApplyKeepWakeInAndroid", d.IsApplyKeepWakeInAndroid);
  readBool("OpenAdTubeIconAlpha", d.OpenAdTubeIconAlpha);
  readString("EmailTitle", d.EmailTitle);
  readString("ShareAndroid", d.ShareAndroid);
  if (auto it = j->find("EmailAddress"); it != j->end() && it->is_array()) {
    // An array replaces the list and does not extend it: ["a", 5] leaves just "a", and [] leaves
    // no address at all. A value of another type never gets here, so the built-in address stays.
    d.EmailAddress.clear();
    for (auto& a : *it)
      if (a.is_string()) d.EmailAddress.push_back(a.get<std::string>());
  }
  return d;
}
