#pragma once
// The typed records behind the remote-configuration keys. Each record is filled from a JSON text
// by member name: unknown members are ignored, missing members keep the value set here.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct ModuleConfig {
  bool enable = false;
};

struct UndoConfig : ModuleConfig {
  bool refresh_enable = false;
  bool refresh = false;
};

struct LevelCoinsConfig : ModuleConfig {
  int startlevel = 0;
  std::vector<int> wintimes;  // wins needed per reward, in order
};

struct EnoughCoinsConfig : ModuleConfig {
  int startlevel = 0;
  int cdlevels = 0;  // levels between two hints
};

struct LuckCoinConfig : ModuleConfig {
  int start = 0;
  float probability = 0.f;
  std::vector<int> coins;
  int limit = 0;  // coin balance from which limit_prob replaces probability
  float limit_prob = 0.f;
};

struct LevelLbConfig {
  bool enable = false;
};

struct FortuneWheelConfig : LevelLbConfig {
  int start = 0;
  bool popup = false;
  std::vector<int> times;          // [free spins a day, advertisement spins a day]
  std::vector<float> probability;  // weight of each wheel sector, in sector order
  int Count() const;               // spins a day in all
};

struct ValueConfig : LevelLbConfig {
  int value = 0;
};

struct SpecifiedLevelConfig {
  bool enable = false;
  int start = 0;
  int offset = 0;
};

struct BoomConfig {
  bool enable = false;
  int start = 0;
  int offset = 0;
  std::string guide_step;  // "level-pours,..."
  std::string step;        // "colours-capacity-pours,..."
};

struct DailyChallengeConfig {
  bool enable = false;
  int start = 0;
  bool month_switch = false;
  bool rv = false;
};

struct InGameIconConfig {
  bool skin_enable = false;
  bool shop_enable = false;
};

struct AppRater {
  int gap_days = 0;
  int last_pop_gap_days = 0;
  int finish_games = 0;
  int iar_pop_levels = 0;
};

struct KeepWakeConfig {
  bool enable = true;
  int keep_wake_time = 600;  // seconds
  int interval_time = 60;    // seconds
};

struct MapDesc {
  std::string update_at;  // version stamp of the map
  std::string url;
};

struct MapConfig : MapDesc {
  int start_level = 0;
};

// Readers: throw nlohmann::json::exception when a member has the wrong type.
void from_json(const nlohmann::json& j, ModuleConfig& c);
void from_json(const nlohmann::json& j, UndoConfig& c);
void from_json(const nlohmann::json& j, LevelCoinsConfig& c);
void from_json(const nlohmann::json& j, EnoughCoinsConfig& c);
void from_json(const nlohmann::json& j, LuckCoinConfig& c);
void from_json(const nlohmann::json& j, LevelLbConfig& c);
void from_json(const nlohmann::json& j, FortuneWheelConfig& c);
void from_json(const nlohmann::json& j, ValueConfig& c);
void from_json(const nlohmann::json& j, SpecifiedLevelConfig& c);
void from_json(const nlohmann::json& j, BoomConfig& c);
void from_json(const nlohmann::json& j, DailyChallengeConfig& c);
void from_json(const nlohmann::json& j, InGameIconConfig& c);
void from_json(const nlohmann::json& j, AppRater& c);
void from_json(const nlohmann::json& j, KeepWakeConfig& c);
void from_json(const nlohmann::json& j, MapDesc& c);
void from_json(const nlohmann::json& j, MapConfig& c);
