#include "state/ConfigMgr.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"

namespace {

struct Statics {
  RemoteConfigData data;
  std::map<std::string, std::string> defaults;
};

std::unique_ptr<Statics>& Holder() {
  static std::unique_ptr<Statics> s;
  return s;
}

Statics& S() {
  auto& s = Holder();
  if (!s) {
    s = std::make_unique<Statics>();
    s->data = RemoteConfigData::Load();
    for (auto& e : s->data.entries) s->defaults[e.key] = e.value;
    // The old in-game UI switch is always entered as off, whatever the asset says.
    s->defaults["old_ingame_ui_config"] = R"({"enable":false})";
  }
  return *s;
}

}  // namespace

const RemoteConfigData& ConfigMgr::Data() { return S().data; }
const std::map<std::string, std::string>& ConfigMgr::Defaults() { return S().defaults; }
void ConfigMgr::ResetForTests() { Holder().reset(); }

std::string ConfigMgr::RemoteText(const std::string& key) { return ZelkoSDK::GetRemoteString(key, ""); }

bool ConfigMgr::ParseText(const std::string& key, const std::string& text, const char* what,
                          const std::function<void(const nlohmann::json&)>& fill) {
  std::string error;
  try {
    nlohmann::json j;
    if (eng::ParseJsonBounded(text, j, error)) {
      fill(j);
      return true;
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  eng::Log::Error("ConfigMgr: " + std::string(what) + " value of \"" + key + "\" is not valid for its record (" +
                  error + ")" + (std::string(what) == "remote" ? "; the default text is used" : ""));
  return false;
}

void ConfigMgr::OnLuckySpinText(const std::string& text) {
  try {
    nlohmann::json j;
    std::string error;
    if (!eng::ParseJsonBounded(text, j, error)) return;
    GData::Instance().UpdateFortuneWheelData(j.get<::FortuneWheelConfig>());
  } catch (const std::exception&) {
    // The record read that follows reports the broken text.
  }
}

::AppRater ConfigMgr::AppRater() { return GetRemtoConfig<::AppRater>("app_rater").value_or(::AppRater{}); }
::MapConfig ConfigMgr::MapDesc() { return GetRemtoConfig<::MapConfig>("main_levels_config").value_or(::MapConfig{}); }
::MapDesc ConfigMgr::SpecifiedMapDesc() {
  return GetRemtoConfig<::MapDesc>("specified_levels_config").value_or(::MapDesc{});
}
::SpecifiedLevelConfig ConfigMgr::SpecifiedLevelConfig() {
  return GetRemtoConfig<::SpecifiedLevelConfig>("specified_level_config").value_or(::SpecifiedLevelConfig{});
}
::BoomConfig ConfigMgr::BoomConfig() { return GetRemtoConfig<::BoomConfig>("bomb_config").value_or(::BoomConfig{}); }
::SpecifiedLevelConfig ConfigMgr::QuestionRuleConfig() {
  return GetRemtoConfig<::SpecifiedLevelConfig>("question_rule").value_or(::SpecifiedLevelConfig{});
}
::ValueConfig ConfigMgr::CustomAdTubeConfig() {
  return GetRemtoConfig<::ValueConfig>("custom_ad_tube_num").value_or(::ValueConfig{});
}
::KeepWakeConfig ConfigMgr::KeepWakeConfig() {
  return GetRemtoConfig<::KeepWakeConfig>("keep_wake_config").value_or(::KeepWakeConfig{});
}
::FortuneWheelConfig ConfigMgr::FortuneWheelConfig() {
  return GetRemtoConfig<::FortuneWheelConfig>("luckyspin_config").value_or(::FortuneWheelConfig{});
}
::InGameIconConfig ConfigMgr::InGameIconConfig() {
  return GetRemtoConfig<::InGameIconConfig>("ingameicon_config").value_or(::InGameIconConfig{});
}
::ModuleConfig ConfigMgr::OldGameUIConfig() {
  return GetRemtoConfig<::ModuleConfig>("old_ingame_ui_config").value_or(::ModuleConfig{});
}
::UndoConfig ConfigMgr::UndoConfig() { return GetRemtoConfig<::UndoConfig>("undo_config").value_or(::UndoConfig{}); }
::ModuleConfig ConfigMgr::MusicConfig() {
  return GetRemtoConfig<::ModuleConfig>("music_config").value_or(::ModuleConfig{});
}
::ModuleConfig ConfigMgr::SkiplevelConfig() {
  return GetRemtoConfig<::ModuleConfig>("skip_level_config").value_or(::ModuleConfig{});
}
::ModuleConfig ConfigMgr::DeadEndConfig() {
  ::ModuleConfig on;
  on.enable = true;
  return GetRemtoConfig<::ModuleConfig>("dead_end_notice").value_or(on);
}
::ModuleConfig ConfigMgr::SkinBarConfig() {
  return GetRemtoConfig<::ModuleConfig>("skin_progressbar_config").value_or(::ModuleConfig{});
}
::LevelCoinsConfig ConfigMgr::LevelCoinsConfig() {
  return GetRemtoConfig<::LevelCoinsConfig>("getcoins_config").value_or(::LevelCoinsConfig{});
}
::EnoughCoinsConfig ConfigMgr::EnoughCoinsConfig() {
  return GetRemtoConfig<::EnoughCoinsConfig>("enoughcoins_config").value_or(::EnoughCoinsConfig{});
}
::LuckCoinConfig ConfigMgr::LuckyCoinConfig() {
  return GetRemtoConfig<::LuckCoinConfig>("luckycoins_config").value_or(::LuckCoinConfig{});
}
::ModuleConfig ConfigMgr::ThemeAdConfig() { return GetRemtoConfig<::ModuleConfig>("theme_ad").value_or(::ModuleConfig{}); }
::DailyChallengeConfig ConfigMgr::DailyChallengeConfig() {
  return GetRemtoConfig<::DailyChallengeConfig>("daily_challenge").value_or(::DailyChallengeConfig{});
}

bool ConfigMgr::IsApplyKeepWakeInAndroid() { return Data().IsApplyKeepWakeInAndroid; }
std::string ConfigMgr::ShareUrl() { return Data().ShareAndroid; }
const std::vector<std::string>& ConfigMgr::EmailAddress() { return Data().EmailAddress; }
std::string ConfigMgr::EmailTitle() { return Data().EmailTitle; }
bool ConfigMgr::OpenAdTubeIconAlpha() { return Data().OpenAdTubeIconAlpha; }
