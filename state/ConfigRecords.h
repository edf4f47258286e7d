#pragma once
// The typed records behind the remote-configuration keys. Each lists its members once (Fields), in
// order, base members first, and is read by member name with the strict rules of the stored records:
// unknown members are ignored, missing or null members keep the value set here, and a member of
// another kind (a number with a fraction or out of range for an int, text for a number) makes the
// whole text unusable for the record. Limits names the values that make no sense for the game; the
// reader puts the default text's value in their place.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "state/storage/RecordJson.h"

namespace config_limits {
// Every entry at least `low` (and a list not empty when `nonEmpty`).
template <class N>
auto AllAtLeast(N low, bool nonEmpty = false) {
  return [low, nonEmpty](const std::vector<N>& v) {
    if (nonEmpty && v.empty()) return false;
    return std::all_of(v.begin(), v.end(), [low](N x) { return x >= low; });
  };
}
// A chance: 0 to 1.
inline bool IsChance(float p) { return p >= 0.f && p <= 1.f; }
}  // namespace config_limits

struct ModuleConfig {
  bool enable = false;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("enable", s.enable);
  }
};

struct UndoConfig : ModuleConfig {
  bool refresh_enable = false;
  bool refresh = false;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    ModuleConfig::Fields(s, v);
    v("refresh_enable", s.refresh_enable);
    v("refresh", s.refresh);
  }
};

struct LevelCoinsConfig : ModuleConfig {
  int startlevel = 0;
  std::vector<int> wintimes;  // wins needed per reward, in order
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    ModuleConfig::Fields(s, v);
    v("startlevel", s.startlevel);
    v("wintimes", s.wintimes);
  }
  // A reward needs at least one win: an empty table or a count below 1 would pay at every win.
  template <class V>
  static void Limits(LevelCoinsConfig& s, const LevelCoinsConfig& d, V&& v) {
    v("wintimes", s.wintimes, d.wintimes, config_limits::AllAtLeast(1, true));
  }
};

struct EnoughCoinsConfig : ModuleConfig {
  int startlevel = 0;
  int cdlevels = 0;  // levels between two hints
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    ModuleConfig::Fields(s, v);
    v("startlevel", s.startlevel);
    v("cdlevels", s.cdlevels);
  }
};

struct LuckCoinConfig : ModuleConfig {
  int start = 0;
  float probability = 0.f;
  std::vector<int> coins;
  int limit = 0;  // coin balance from which limit_prob replaces probability
  float limit_prob = 0.f;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    ModuleConfig::Fields(s, v);
    v("start", s.start);
    v("probability", s.probability);
    v("coins", s.coins);
    v("limit", s.limit);
    v("limit_prob", s.limit_prob);
  }
  // Chances are 0 to 1, and a lucky coin never takes coins away.
  template <class V>
  static void Limits(LuckCoinConfig& s, const LuckCoinConfig& d, V&& v) {
    v("probability", s.probability, d.probability, config_limits::IsChance);
    v("limit_prob", s.limit_prob, d.limit_prob, config_limits::IsChance);
    v("coins", s.coins, d.coins, config_limits::AllAtLeast(0));
  }
};

struct LevelLbConfig {
  bool enable = false;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("enable", s.enable);
  }
};

struct FortuneWheelConfig : LevelLbConfig {
  int start = 0;
  bool popup = false;
  std::vector<int> times;          // [free spins a day, advertisement spins a day]
  std::vector<float> probability;  // weight of each wheel sector, in sector order
  int Count() const;               // spins a day in all
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    LevelLbConfig::Fields(s, v);
    v("start", s.start);
    v("popup", s.popup);
    v("times", s.times);
    v("probability", s.probability);
  }
  // Spins and sector weights are counts and shares: none below 0.
  template <class V>
  static void Limits(FortuneWheelConfig& s, const FortuneWheelConfig& d, V&& v) {
    v("times", s.times, d.times, config_limits::AllAtLeast(0));
    v("probability", s.probability, d.probability, config_limits::AllAtLeast(0.f));
  }
};

struct ValueConfig : LevelLbConfig {
  int value = 0;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    LevelLbConfig::Fields(s, v);
    v("value", s.value);
  }
};

struct SpecifiedLevelConfig {
  bool enable = false;
  int start = 0;
  int offset = 0;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("enable", s.enable);
    v("start", s.start);
    v("offset", s.offset);
  }
};

struct BoomConfig {
  bool enable = false;
  int start = 0;
  int offset = 0;
  std::string guide_step;  // "level-pours,..."
  std::string step;        // "colours-capacity-pours,..."
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("enable", s.enable);
    v("start", s.start);
    v("offset", s.offset);
    v("guide_step", s.guide_step);
    v("step", s.step);
  }
};

struct DailyChallengeConfig {
  bool enable = false;
  int start = 0;
  bool month_switch = false;
  bool rv = false;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("enable", s.enable);
    v("start", s.start);
    v("month_switch", s.month_switch);
    v("rv", s.rv);
  }
};

struct InGameIconConfig {
  bool skin_enable = false;
  bool shop_enable = false;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("skin_enable", s.skin_enable);
    v("shop_enable", s.shop_enable);
  }
};

struct AppRater {
  int gap_days = 0;
  int last_pop_gap_days = 0;
  int finish_games = 0;
  int iar_pop_levels = 0;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("gap_days", s.gap_days);
    v("last_pop_gap_days", s.last_pop_gap_days);
    v("finish_games", s.finish_games);
    v("iar_pop_levels", s.iar_pop_levels);
  }
};

struct KeepWakeConfig {
  bool enable = true;
  int keep_wake_time = 600;  // seconds
  int interval_time = 60;    // seconds
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("enable", s.enable);
    v("keep_wake_time", s.keep_wake_time);
    v("interval_time", s.interval_time);
  }
};

struct MapDesc {
  std::string update_at;  // version stamp of the map
  std::string url;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("update_at", s.update_at);
    v("url", s.url);
  }
};

struct MapConfig : MapDesc {
  int start_level = 0;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    MapDesc::Fields(s, v);
    v("start_level", s.start_level);
  }
};

// Reads a configuration record from a parsed text. False, with the reason in `why`, when the text is
// not an object or a member does not fit its field; `out` is then left as it was.
template <class T, class J>
bool ReadConfigRecord(const J& j, T& out, std::string& why) {
  if (!j.is_object()) {
    why = "a record must be a JSON object";
    return false;
  }
  T rec{};
  bool ok = true;
  record_json::ReadFields(
      j, rec,
      [&](const char* name, const J& value) {
        if (ok) why = std::string("member ") + name + " does not fit its field: " + eng::ShortJsonForLog(value);
        ok = false;
      },
      /*nullKeeps=*/true);
  if (ok) out = std::move(rec);
  return ok;
}

template <class T>
concept HasConfigLimits = requires(T& t, const T& d) { T::Limits(t, d, [](const char*, auto&, const auto&, auto) {}); };
