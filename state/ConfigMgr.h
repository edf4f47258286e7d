#pragma once
// Every tunable of the game is a JSON text under a remote-configuration key. ConfigMgr reads the
// current text through the SDK facade, falls back to the key's built-in default, and parses it into
// a typed record. Nothing is cached but the defaults: each read asks again and returns a new record.
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "state/ConfigRecords.h"
#include "state/RemoteConfigData.h"

class ConfigMgr {
 public:
  static const RemoteConfigData& Data();
  // Key -> default text; handed to the facade at start-up as the remote defaults.
  static const std::map<std::string, std::string>& Defaults();

  // The key's record: the remote text, else the default text. A text that is not valid JSON for the
  // record falls back to the default text (logged). No record when neither exists.
  template <class T>
  static std::optional<T> GetRemtoConfig(const std::string& key);

  static ::AppRater AppRater();
  static ::MapConfig MapDesc();
  static ::MapDesc SpecifiedMapDesc();
  static ::SpecifiedLevelConfig SpecifiedLevelConfig();
  static ::BoomConfig BoomConfig();
  static ::SpecifiedLevelConfig QuestionRuleConfig();
  static ::ValueConfig CustomAdTubeConfig();
  static ::KeepWakeConfig KeepWakeConfig();
  static ::FortuneWheelConfig FortuneWheelConfig();
  static ::InGameIconConfig InGameIconConfig();
  static ::ModuleConfig OldGameUIConfig();
  static ::UndoConfig UndoConfig();
  static ::ModuleConfig MusicConfig();
  static ::ModuleConfig SkiplevelConfig();
  // The notice that the level can no longer be won from the board on screen (on by default).
  static ::ModuleConfig DeadEndConfig();
  static ::ModuleConfig SkinBarConfig();
  static ::LevelCoinsConfig LevelCoinsConfig();
  static ::EnoughCoinsConfig EnoughCoinsConfig();
  static ::LuckCoinConfig LuckyCoinConfig();
  static ::ModuleConfig ThemeAdConfig();
  static ::DailyChallengeConfig DailyChallengeConfig();

  static bool IsApplyKeepWakeInAndroid();
  static std::string ShareUrl();
  static const std::vector<std::string>& EmailAddress();
  static std::string EmailTitle();
  static bool OpenAdTubeIconAlpha();

  // Rebuilds the defaults on next use (tests).
  static void ResetForTests();

 private:
  static std::string RemoteText(const std::string& key);
  static bool ParseText(const std::string& key, const std::string& text, const char* what,
                        const std::function<void(const nlohmann::json&)>& fill);
  static void OnLuckySpinText(const std::string& text);
};

template <class T>
std::optional<T> ConfigMgr::GetRemtoConfig(const std::string& key) {
  std::string text = RemoteText(key);
  const auto& defaults = Defaults();
  auto def = defaults.find(key);
  T record{};
  auto fill = [&record](const nlohmann::json& j) {
    T r{};
    from_json(j, r);
    record = r;
  };
  if (!text.empty()) {
    if (key == "luckyspin_config") OnLuckySpinText(text);
    if (ParseText(key, text, "remote", fill)) return record;
  }
  if (def == defaults.end()) return std::nullopt;
  if (!ParseText(key, def->second, "default", fill)) return T{};
  return record;
}
