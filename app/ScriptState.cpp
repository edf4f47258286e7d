// Script commands and dump fields of the player state, the facade and the analytics records.
#include <limits>

#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/JsonSafe.h"
#include "engine/script/ScriptDriver.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"

namespace {

// Outcome of the last ad shown by the script's show-ad: "showing", "rewarded", "failed", "not_ready".
std::string lastAd = "none";

nlohmann::json Analytics(size_t last) {
  const auto& recent = ZelkoSDK::Runtime().analytics.Recent();
  nlohmann::json out = nlohmann::json::array();
  size_t from = recent.size() > last ? recent.size() - last : 0;
  for (size_t i = from; i < recent.size(); ++i) out.push_back({{"name", recent[i].name}, {"params", recent[i].params}});
  return out;
}

AppStartup scriptState(10, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  auto g = []() -> GData& { return GData::Instance(); };

  d.AddDumpField("mode", []() { return GameModeName(GData::Mode()); });
  d.AddDumpField("level", [g]() { return g().Level(); });
  d.AddDumpField("normal_level", [g]() { return g().NormalLevel(); });
  d.AddDumpField("specified_level", [g]() { return g().SpecifiedLevel(); });
  d.AddDumpField("coins", [g]() { return g().Coins(); });
  d.AddDumpField("undo", [g]() { return g().UndoNumber(); });
  d.AddDumpField("tube_count", [g]() { return g().TubeCount(); });
  d.AddDumpField("free_add_tube", [g]() { return g().FreeAddTubeNum(); });
  d.AddDumpField("undo_tag", [g]() { return g().UndoTag(); });
  d.AddDumpField("fortune_wheel", [g]() {
    return nlohmann::json{{"count", g().FortuneWheelCount()},
                          {"free_count", g().FortuneWheelFreeCount()},
                          {"open", g().FortuneWheelOpen()},
                          {"popup", g().FortuneWheelPopup()},
                          {"start_level", g().FortuneWheelStartLevel()},
                          {"need_hint", g().NeedHintFortuneWheel()},
                          {"has_show", g().HasShowFortuneWheel()},
                          {"spins_made", g().PlayFortuneWheelTimer()}};
  });
  d.AddDumpField("settings", [g]() {
    return nlohmann::json{{"sound", g().Sound()},
                          {"music", g().Music()},
                          {"vibration", g().Vibration()},
                          {"player_change_music", g().PlayerChangeMusic()}};
  });
  d.AddDumpField("sdk", []() {
    auto& ads = ZelkoSDK::Runtime().ads;
    return nlohmann::json{{"initial_success", ZelkoSDK::IsInitialSuccess()},
                          {"analytics_ready", ZelkoSDK::IsAnalyticsReady()},
                          {"service_ready", ZelkoSDK::IsServiceReady()},
                          {"ads_ready", ZelkoSDK::IsAdsReady()},
                          {"reward_ad_ready", ZelkoSDK::IsRewardAdReady()},
                          {"ad_showing", ads.IsShowing()},
                          {"last_ad", lastAd == "showing" && !ads.IsShowing() ? "skipped" : lastAd}};
  });
  d.AddDumpField("analytics", []() { return Analytics(20); });

#if VIALYN_TEST_AIDS
  // Testing aids: start from a chosen player state and remote configuration, show and skip ads.
  d.AddCommand("set-remote", "KEY JSON", [](const std::vector<std::string>& a) {
    nlohmann::json j;
    std::string error;
    if (!eng::ParseJsonBounded(a[1], j, error))
      throw eng::ScriptError("the value of " + eng::ScriptDriver::Quote(a[0]) + " is not valid JSON (" + error +
                             "): " + eng::ScriptDriver::Quote(a[1]));
    // A JSON string stands for its text; any other value is kept as the JSON text given.
    ZelkoSDK::Runtime().remote.SetOverride(a[0], j.is_string() ? j.get<std::string>() : a[1]);
  });
  d.AddCommand("set-level", "N", [g](const std::vector<std::string>& a) {
    long n = eng::ScriptDriver::ParseInt(a[0], "level");
    if (n < 1) throw eng::ScriptError("the level must be 1 or more");
    if (n > std::numeric_limits<int>::max()) throw eng::ScriptError("the level is too large");
    g().SetNormalLevel(static_cast<int>(n));
    // The board on screen shows the level chosen: a normal level in play is left for level N, as
    // the controller enters any next level.
    if (GData::Mode() == E_GameMode::Normal) EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Normal);
  });
  d.AddCommand("add-coins", "N", [g](const std::vector<std::string>& a) {
    long n = eng::ScriptDriver::ParseInt(a[0], "coins");
    if (n < 0) throw eng::ScriptError("the amount must not be negative");
    // Past the int range the amount would wrap, possibly to a negative one.
    if (n > std::numeric_limits<int>::max()) throw eng::ScriptError("the amount is too large");
    g().AddCoins(static_cast<int>(n), GetRewardType::UseCoin);
  });
  d.AddCommand("show-ad", "PLACEMENT", [](const std::vector<std::string>& a) {
    if (!ZelkoSDK::IsRewardAdReady()) {
      lastAd = "not_ready";
      ZelkoSDK::ShowRewardAd(a[0], nullptr, nullptr);  // starts a load, as a caller would meet it
      return;
    }
    lastAd = "showing";
    ZelkoSDK::ShowRewardAd(
        a[0], []() { lastAd = "rewarded"; }, [](const std::string&) { lastAd = "failed"; });
    if (lastAd == "showing" && !ZelkoSDK::Runtime().ads.IsShowing()) lastAd = "failed";
  });
  d.AddCommand("ad-skip", "", [](const std::vector<std::string>&) {
    if (!ZelkoSDK::Runtime().ads.Skip()) throw eng::ScriptError("no ad can be skipped now");
  });
#endif
});

}  // namespace
