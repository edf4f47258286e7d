#pragma once
// The local analytics service: every event, screen, level event, currency record and user property
// becomes one JSON line {time, kind, name, params, routing} appended to analytics.jsonl in the data
// folder, and the last records stay in memory for inspection. The BLevel and BPlay counters persist
// in the preference store.
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/runtime/LineLog.h"

namespace zelko {

// Where an event is routed; none means the default routing (the analytics service).
enum Route : int { RouteDefault = 0, RouteAnalytics = 1, RouteAttribution = 2, RouteSocial = 4 };

struct AnalyticsRecord {
  long long time = 0;  // Unix milliseconds
  std::string kind;    // "event", "screen", "level_start", "level_end", "currency", "user_property", ...
  std::string name;
  nlohmann::json params = nlohmann::json::object();
  std::vector<std::string> routing;
};

class AnalyticsLayer {
 public:
  static constexpr size_t kRecentCapacity = 64;
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kBLevelKey = "zelko.analytics.b_level";
  static constexpr const char* kBPlayKey = "zelko.analytics.b_play";

  // Lines go to DIR/analytics.jsonl from now on; an empty folder keeps them in memory only.
  void Open(const std::string& dataDir);
  void Close();

  void Track(const std::string& name, const nlohmann::json& params, int routing = RouteDefault);
  void SetUserProperty(const std::string& key, const std::string& value);
  void SetCurrentScreen(const std::string& screen, const std::string& screenClass);
  void LevelStart(int level, const std::string& levelName, const std::string& levelType, const std::string& itemId,
                  const std::string& startType, bool replay, const nlohmann::json& extra);
  void LevelEnd(int level, const std::string& result, const std::string& levelName, const std::string& levelType,
                const std::string& itemId, int duration, std::optional<int> step, std::optional<int> score,
                const nlohmann::json& extra);
  void LevelEndSuccess(int playedCount, const nlohmann::json& extra);
  void LevelFirstEnd(const std::string& levelType, const std::string& levelName, int level, const std::string& result,
                     int duration, const nlohmann::json& extra);
  void LevelUp(int level, const std::string& character, const nlohmann::json& extra);
  void UnlockAchievement(const std::string& id, const nlohmann::json& extra);
  void EarnVirtualCurrency(const std::string& currency, int value, int balance, const std::string& category,
                           const std::string& itemName, const std::string& levelName, const std::string& scene,
                           const nlohmann::json& extra);
  void SpendVirtualCurrency(const std::string& currency, int value, int balance, const std::string& category,
                            const std::string& itemName, const std::string& levelName, const std::string& scene,
                            const nlohmann::json& extra);
  void CrashLog(const std::string& message, bool isException);

  int BLevel() const;
  void SetBLevel(int value);
  int BPlay() const;
  void SetBPlay(int value);

  void SetErrorLogging(bool on) { errorLogging_ = on; }
  bool ErrorLogging() const { return errorLogging_; }
  void SetRevenueThreshold(double target) { revenueThreshold_ = target; }
  double RevenueThreshold() const { return revenueThreshold_; }
  void SetUserId(const std::string& id) { userId_ = id; }
  const std::string& UserId() const { return userId_; }
  void SetInstanceId(const std::string& id) { instanceId_ = id; }
  const std::string& InstanceId() const { return instanceId_; }

  const std::deque<AnalyticsRecord>& Recent() const { return recent_; }
  const std::string& FilePath() const { return log_.Path(); }

  static nlohmann::json ToJson(const AnalyticsRecord& r);

 private:
  void Append(AnalyticsRecord r);
  LineLog log_;
  std::deque<AnalyticsRecord> recent_;
  bool errorLogging_ = false;
  double revenueThreshold_ = 0;
  std::string userId_, instanceId_;
};

}  // namespace zelko
