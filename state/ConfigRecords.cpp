/*
 * Fills the configuration records from parsed JSON, one from_json overload per type. Each overload
 * reads its members by name through Read, which throws when the JSON is not an object;
 * ConfigMgr::ParseText catches that and reports it. Records that extend another first run the base
 * overload on the same object, so base and derived members sit side by side in one flat JSON
 * object.
 */
#include "state/ConfigRecords.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "core/SafeMath.h"
#include "engine/JsonSafe.h"

namespace {

// A member that is present must have the right type; a missing one keeps the field's value.
template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a record must be a JSON object", &j);
  eng::ReadMember(j, name, field);
}

}  // namespace

int FortuneWheelConfig::Count() const {
  // The 64-bit start value makes the sum run in 64 bits: two entries of 2000000000 add up to
  // 4000000000, past the int range, before ClampToInt brings the result back to int. An empty list
  // sums to 0.
  return ClampToInt(std::accumulate(times.begin(), times.end(), std::int64_t{0}));
}

void from_json(const nlohmann::json& j, ModuleConfig& c) { Read(j, "enable", c.enable); }

void from_json(const nlohmann::json& j, UndoConfig& c) {
  // The cast selects the ModuleConfig overload; without it this call would pick the UndoConfig
  // overload again and recurse without end.
  from_json(j, static_cast<ModuleConfig&>(c));
  Read(j, "refresh_enable", c.refresh_enable);
  Read(j, "refresh", c.refresh);
}

void from_json(const nlohmann::json& j, LevelCoinsConfig& c) {
  from_json(j, static_cast<ModuleConfig&>(c));
  Read(j, "startlevel", c.startlevel);
  Read(j, "wintimes", c.wintimes);
}

void from_json(const nlohmann::json& j, EnoughCoinsConfig& c) {
  from_json(j, static_cast<ModuleConfig&>(c));
  Read(j, "startlevel", c.startlevel);
  Read(j, "cdlevels", c.cdlevels);
}

void from_json(const nlohmann::json& j, LuckCoinConfig& c) {
  from_json(j, static_cast<ModuleConfig&>(c));
  Read(j, "start", c.start);
  Read(j, "probability", c.probability);
  Read(j, "coins", c.coins);
  Read(j, "limit", c.limit);
  Read(j, "limit_prob", c.limit_prob);
}

void from_json(const nlohmann::json& j, LevelLbConfig& c) { Read(j, "enable", c.enable); }

void from_json(const nlohmann::json& j, FortuneWheelConfig& c) {
  from_json(j, static_cast<LevelLbConfig&>(c));
  Read(j, "start", c.start);
  Read(j, "popup", c.popup);
  Read(j, "times", c.times);
  Read(j, "probability", c.probability);
}

void from_json(const nlohmann::json& j, ValueConfig& c) {
  from_json(j, static_cast<LevelLbConfig&>(c));
  Read(j, "value", c.value);
}

void from_json(const nlohmann::json& j, SpecifiedLevelConfig& c) {
  Read(j, "enable", c.enable);
  Read(j, "start", c.start);
  Read(j, "offset", c.offset);
}

void from_json(const nlohmann::json& j, BoomConfig& c) {
  Read(j, "enable", c.enable);
  Read(j, "start", c.start);
  Read(j, "offset", c.offset);
  Read(j, "guide_step", c.guide_step);
  Read(j, "step", c.step);
}

void from_json(const nlohmann::json& j, DailyChallengeConfig& c) {
  Read(j, "enable", c.enable);
  Read(j, "start", c.start);
  Read(j, "month_switch", c.month_switch);
  Read(j, "rv", c.rv);
}

void from_json(const nlohmann::json& j, InGameIconConfig& c) {
  Read(j, "skin_enable", c.skin_enable);
  Read(j, "shop_enable", c.shop_enable);
}

void from_json(const nlohmann::json& j, AppRater& c) {
  Read(j, "gap_days", c.gap_days);
  Read(j, "last_pop_gap_days", c.last_pop_gap_days);
  Read(j, "finish_games", c.finish_games);
  Read(j, "iar_pop_levels", c.iar_pop_levels);
}

void from_json(const nlohmann::json& j, KeepWakeConfig& c) {
  // If a later Read throws, earlier members are already set, so callers that need all or nothing
  // should fill a temporary, as GetRemtoConfig does.
  Read(j, "enable", c.enable);
  Read(j, "keep_wake_time", c.keep_wake_time);
  Read(j, "interval_time", c.interval_time);
}

void from_json(const nlohmann::json& j, MapDesc& c) {
  Read(j, "update_at", c.update_at);
  Read(j, "url", c.url);
}

void from_json(const nlohmann::json& j, MapConfig& c) {
  // An object holding only start_level leaves update_at and url as they were.
  from_json(j, static_cast<MapDesc&>(c));
  Read(j, "start_level", c.start_level);
}
