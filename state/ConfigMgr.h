#pragma once
// Every tunable of the game is a JSON text under a remote-configuration key. ConfigMgr reads the
// current text through the SDK facade, falls back to the key's built-in default, and parses it into
// a typed record. A key's text is parsed once per change: a read whose text is the one parsed last
// answers the record made then.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "state/ConfigRecords.h"
#include "state/RemoteConfigData.h"

// The settings: accessor name, record type, remote key.
#define VIALYN_CONFIG_TABLE(X)                                      \
  X(AppRater, ::AppRater, "app_rater")                              \
  X(MapDesc, ::MapConfig, "main_levels_config")                     \
  X(SpecifiedMapDesc, ::MapDesc, "specified_levels_config")         \
  X(SpecifiedLevelConfig, ::SpecifiedLevelConfig, "specified_level_config") \
  X(BoomConfig, ::BoomConfig, "bomb_config")                        \
  X(QuestionRuleConfig, ::SpecifiedLevelConfig, "question_rule")    \
  X(CustomAdTubeConfig, ::ValueConfig, "custom_ad_tube_num")        \
  X(KeepWakeConfig, ::KeepWakeConfig, "keep_wake_config")           \
  X(FortuneWheelConfig, ::FortuneWheelConfig, "luckyspin_config")   \
  X(InGameIconConfig, ::InGameIconConfig, "ingameicon_config")      \
  X(OldGameUIConfig, ::ModuleConfig, "old_ingame_ui_config")        \
  X(UndoConfig, ::UndoConfig, "undo_config")                        \
  X(MusicConfig, ::ModuleConfig, "music_config")                    \
  X(SkiplevelConfig, ::ModuleConfig, "skip_level_config")           \
  X(SkinBarConfig, ::ModuleConfig, "skin_progressbar_config")       \
  X(LevelCoinsConfig, ::LevelCoinsConfig, "getcoins_config")        \
  X(EnoughCoinsConfig, ::EnoughCoinsConfig, "enoughcoins_config")   \
  X(LuckyCoinConfig, ::LuckCoinConfig, "luckycoins_config")         \
  X(ThemeAdConfig, ::ModuleConfig, "theme_ad")                      \
  X(DailyChallengeConfig, ::DailyChallengeConfig, "daily_challenge")

class ConfigMgr {
 public:
  static const RemoteConfigData& Data();
  // Key -> default text; handed to the facade at start-up as the remote defaults.
  static const std::map<std::string, std::string>& Defaults();

  // The key's record: the remote text, else the default text. A text that is not valid JSON for the
  // record falls back to the default text, and a value outside its sense (Limits) to the default's
  // value, each logged once per text. No record when neither text exists.
  template <class T>
  static std::optional<T> GetRemtoConfig(const std::string& key);

#define VIALYN_CONFIG_ACCESSOR(Name, Type, Key) \
  static Type Name() { return GetRemtoConfig<Type>(Key).value_or(Type{}); }
  VIALYN_CONFIG_TABLE(VIALYN_CONFIG_ACCESSOR)
#undef VIALYN_CONFIG_ACCESSOR
  // The notice that the level can no longer be won from the board on screen: on unless the remote
  // key "dead_end_notice" says otherwise (it has no default text).
  static ::ModuleConfig DeadEndConfig();

  // Calls `fn` with the key's record each time a new remote text of the key is parsed, and once now
  // when the key holds a remote text (a default text alone does not count). T is the key's record type.
  template <class T>
  static int Listen(const std::string& key, std::function<void(const T&)> fn);
  static void Unlisten(int id);

  static bool IsApplyKeepWakeInAndroid();
  static std::string ShareUrl();
  static const std::vector<std::string>& EmailAddress();
  static std::string EmailTitle();
  static bool OpenAdTubeIconAlpha();

  // Rebuilds the defaults and forgets every parsed record on next use (tests); listeners stay.
  static void ResetForTests();

  // The record parsed from a key's last text (of one record type).
  struct Parsed {
    std::string text;
    bool remote = false;                 // made from a remote text (not the default)
    std::shared_ptr<const void> record;  // null: no record
  };

 private:
  using Fill = std::function<std::shared_ptr<const void>(const std::string& text, const void* fallback,
                                                         const std::string& key, const char* what)>;
  static const Parsed& Read(const std::string& key, std::type_index type, const Fill& fill);
  static int AddListener(const std::string& key, std::type_index type, std::function<void(const void*)> fn);

  template <class T>
  static std::shared_ptr<const void> ParseRecord(const std::string& text, const void* fallback,
                                                 const std::string& key, const char* what);
  static bool ParseJson(const std::string& text, nlohmann::json& out, std::string& why);
  static void LogBad(const std::string& key, const char* what, const std::string& why);
};

template <class T>
std::shared_ptr<const void> ConfigMgr::ParseRecord(const std::string& text, const void* fallback,
                                                   const std::string& key, const char* what) {
  nlohmann::json j;
  T record{};
  std::string why;
  if (!ParseJson(text, j, why) || !ReadConfigRecord(j, record, why)) {
    LogBad(key, what, "is not valid for its record (" + why + ")" +
                          (std::string(what) == "remote" ? "; the default text is used" : ""));
    return nullptr;
  }
  if constexpr (HasConfigLimits<T>) {
    if (fallback) {
      const T& def = *static_cast<const T*>(fallback);
      T::Limits(record, def, [&](const char* name, auto& field, const auto& defField, auto sane) {
        if (sane(field)) return;
        LogBad(key, what, std::string("member ") + name + " is outside its sense; the default's value is used");
        field = defField;
      });
    }
  }
  return std::make_shared<const T>(std::move(record));
}

template <class T>
std::optional<T> ConfigMgr::GetRemtoConfig(const std::string& key) {
  const Parsed& p = Read(key, typeid(T), &ConfigMgr::ParseRecord<T>);
  if (!p.record) return std::nullopt;
  return *static_cast<const T*>(p.record.get());
}

template <class T>
int ConfigMgr::Listen(const std::string& key, std::function<void(const T&)> fn) {
  // Read before listening: a first read tells the listeners already there, and this one hears it
  // below, once.
  const Parsed& p = Read(key, typeid(T), &ConfigMgr::ParseRecord<T>);
  const std::shared_ptr<const void> record = p.remote ? p.record : nullptr;
  const int id = AddListener(key, typeid(T), [fn](const void* r) { fn(*static_cast<const T*>(r)); });
  if (record) fn(*static_cast<const T*>(record.get()));
  return id;
}
