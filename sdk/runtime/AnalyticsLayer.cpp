/*
 * Turns each reporting call into a record and passes it to Append, which stamps the time, writes
 * one JSON line if a log is open, and keeps the record in a bounded in-memory queue. Most level,
 * currency and achievement calls build their own parameters and let Merge add the caller's extras.
 * Open and Close decide only whether lines reach a file, so records made while the log is closed
 * still enter the queue. The two counters bypass this path and go straight to the preference
 * store.
 */
#include "sdk/runtime/AnalyticsLayer.h"

#include <chrono>

#include "engine/store/PrefStore.h"

namespace zelko {
namespace {

// Wall-clock time, so a stamp can be smaller than the one before it after a clock change; the
// order of records comes from appending, not from the time.
long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Expands the bit mask in a fixed order: 5 (1 + 4) gives "analytics" and "social". Other bits are
// ignored, so 8 alone gives an empty list.
std::vector<std::string> RoutingNames(int routing) {
  // Zero needs its own case, since none of the bit tests below would match it.
  if (routing == RouteDefault) return {"analytics"};
  std::vector<std::string> names;
  if (routing & RouteAnalytics) names.push_back("analytics");
  if (routing & RouteAttribution) names.push_back("attribution");
  if (routing & RouteSocial) names.push_back("social");
  return names;
}

// The caller's extra parameters join the record's own; the record's own keys win.
nlohmann::json Merge(nlohmann::json own, const nlohmann::json& extra) {
  // An extra that is not an object, null included, adds nothing. Own {"level": 3} with extra
  // {"level": 9, "mode": "x"} gives level 3 and mode "x".
  if (extra.is_object())
    for (auto& [k, v] : extra.items())
      if (!own.contains(k)) own[k] = v;
  return own;
}

}  // namespace

void AnalyticsLayer::Open(const std::string& dataDir) { log_.Open(dataDir, kFileName); }
void AnalyticsLayer::Close() { log_.Close(); }

// The library's default object type sorts its keys, so the written line runs kind, name, params,
// routing, time.
nlohmann::json AnalyticsLayer::ToJson(const AnalyticsRecord& r) {
  return {{"time", r.time}, {"kind", r.kind}, {"name", r.name}, {"params", r.params}, {"routing", r.routing}};
}

void AnalyticsLayer::Append(AnalyticsRecord r) {
  // Replaces the 0 that the callers pass as the time.
  r.time = NowMs();
  // The replace handler substitutes invalid UTF-8, where the default one would throw. Line breaks
  // inside strings are escaped, so a record stays on one line.
  if (log_.IsOpen()) log_.WriteLine(ToJson(r).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  // Moved only after it was serialised. With 64 records held, the next one pushes out the oldest.
  recent_.push_back(std::move(r));
  while (recent_.size() > kRecentCapacity) recent_.pop_front();
}

void AnalyticsLayer::Track(const std::string& name, const nlohmann::json& params, int routing) {
  // Parameters of another type, such as an array or null, become an empty object, so readers can
  // rely on params being one.
  Append({0, "event", name, params.is_object() ? params : nlohmann::json::object(), RoutingNames(routing)});
}

// The key becomes the record's name. Setting the same key twice gives two records, as no current
// value is kept here.
void AnalyticsLayer::SetUserProperty(const std::string& key, const std::string& value) {
  Append({0, "user_property", key, {{"value", value}}, RoutingNames(RouteDefault)});
}

void AnalyticsLayer::SetCurrentScreen(const std::string& screen, const std::string& screenClass) {
  Append({0, "screen", "screen_view", {{"screen_name", screen}, {"screen_class", screenClass}},
          RoutingNames(RouteDefault)});
}

void AnalyticsLayer::LevelStart(int level, const std::string& levelName, const std::string& levelType,
                                const std::string& itemId, const std::string& startType, bool replay,
                                const nlohmann::json& extra) {
  Append({0, "level", "level_start",
          Merge({{"level", level}, {"level_name", levelName}, {"level_type", levelType}, {"item_id", itemId},
                 {"start_type", startType}, {"replay", replay}},
                extra),
          RoutingNames(RouteDefault)});
}

void AnalyticsLayer::LevelEnd(int level, const std::string& result, const std::string& levelName,
                              const std::string& levelType, const std::string& itemId, int duration,
                              std::optional<int> step, std::optional<int> score, const nlohmann::json& extra) {
  nlohmann::json p = {{"level", level},        {"result", result},    {"level_name", levelName},
                      {"level_type", levelType}, {"item_id", itemId}, {"duration", duration}};
  // An unset step or score leaves its key out, which keeps "no score" apart from a score of 0. It
  // also lets a "score" in extra through, while a set argument wins over it.
  if (step) p["step"] = *step;
  if (score) p["score"] = *score;
  Append({0, "level", "level_end", Merge(p, extra), RoutingNames(RouteDefault)});
}

// The count comes from the caller; the stored BPlay counter is neither read nor changed.
void AnalyticsLayer::LevelEndSuccess(int playedCount, const nlohmann::json& extra) {
  Append({0, "level", "level_end_success", Merge({{"b_play", playedCount}}, extra), RoutingNames(RouteDefault)});
}

// Appends on every call, so deciding that an end is the first one is up to the caller.
void AnalyticsLayer::LevelFirstEnd(const std::string& levelType, const std::string& levelName, int level,
                                   const std::string& result, int duration, const nlohmann::json& extra) {
  Append({0, "level", "level_first_end",
          Merge({{"level_type", levelType}, {"level_name", levelName}, {"level", level}, {"result", result},
                 {"duration", duration}},
                extra),
          RoutingNames(RouteDefault)});
}

void AnalyticsLayer::LevelUp(int level, const std::string& character, const nlohmann::json& extra) {
  Append({0, "level", "level_up", Merge({{"level", level}, {"character", character}}, extra),
          RoutingNames(RouteDefault)});
}

void AnalyticsLayer::UnlockAchievement(const std::string& id, const nlohmann::json& extra) {
  Append({0, "event", "unlock_achievement", Merge({{"achievement_id", id}}, extra), RoutingNames(RouteDefault)});
}

void AnalyticsLayer::EarnVirtualCurrency(const std::string& currency, int value, int balance,
                                         const std::string& category, const std::string& itemName,
                                         const std::string& levelName, const std::string& scene,
                                         const nlohmann::json& extra) {
  Append({0, "currency", "earn_virtual_currency",
          Merge({{"virtual_currency_name", currency}, {"value", value}, {"balance", balance},
                 {"category", category}, {"item_name", itemName}, {"level_name", levelName}, {"scene", scene}},
                extra),
          RoutingNames(RouteDefault)});
}

// Uses the same keys as earning, and the value keeps the sign it was given, so the record's name
// tells the direction.
void AnalyticsLayer::SpendVirtualCurrency(const std::string& currency, int value, int balance,
                                          const std::string& category, const std::string& itemName,
                                          const std::string& levelName, const std::string& scene,
                                          const nlohmann::json& extra) {
  Append({0, "currency", "spend_virtual_currency",
          Merge({{"virtual_currency_name", currency}, {"value", value}, {"balance", balance},
                 {"category", category}, {"item_name", itemName}, {"level_name", levelName}, {"scene", scene}},
                extra),
          RoutingNames(RouteDefault)});
}

void AnalyticsLayer::CrashLog(const std::string& message, bool isException) {
  // Off by default: until SetErrorLogging(true), messages reach neither the file nor the in-memory
  // queue.
  if (!errorLogging_) return;
  Append({0, "error", isException ? "exception" : "log", {{"message", message}}, RoutingNames(RouteDefault)});
}

int AnalyticsLayer::BLevel() const { return eng::PrefStore::Get().GetInt(kBLevelKey, 0); }
void AnalyticsLayer::SetBLevel(int value) { eng::PrefStore::Get().SetInt(kBLevelKey, value); }
int AnalyticsLayer::BPlay() const { return eng::PrefStore::Get().GetInt(kBPlayKey, 0); }
void AnalyticsLayer::SetBPlay(int value) { eng::PrefStore::Get().SetInt(kBPlayKey, value); }

}  // namespace zelko
