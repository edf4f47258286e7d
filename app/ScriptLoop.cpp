// Script commands and dump fields of the level loop's screens: which link or mail was opened last,
// what was shared, the rating panel's page, the level-coins cycle and the bomb continue price, the
// start-up steps run, the network watch; typing text; and the testing aids that bring up a screen and
// take the network away.
#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "app/LoadingMgr.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/JsonSafe.h"
#include "engine/script/ScriptDriver.h"
#include "sdk/ZelkoSDK.h"
#include "ui/UIMgr.h"
#include "state/GData.h"
#include "ui/panels/FailedView.h"
#include "ui/panels/RateView.h"

namespace {

// Times "network_status" was raised (the network came back while the start-up was watching it).
int networkReturns = 0;

#if VIALYN_TEST_AIDS
bool IsFullScreen(EUIPanel p) { return p == EUIPanel::Main || p == EUIPanel::Game || p == EUIPanel::Setting; }
#endif

AppStartup scriptLoop(10, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  d.AddDumpField("links", [] {
    return nlohmann::json{{"opened", eng::Device::LastOpenedUrl()},
                          {"shared", eng::Device::LastShared()},
                          {"pages", ZelkoSDK::Runtime().web.Opened()},
                          {"reviews", ZelkoSDK::Runtime().rating.shows}};
  });
  d.AddDumpField("rate", []() -> nlohmann::json {
    auto* rate = UIMgr::Get().GetPanel<RateView>(EUIPanel::Rate);
    if (rate == nullptr || !UIMgr::Get().IsOpen(EUIPanel::Rate)) return nullptr;
    return {{"state", static_cast<int>(rate->CurrentState())}, {"stars", rate->Stars()}};
  });
  EventMgr::Add(GEvent::GE_NetWorkStatus, &networkReturns, [] { ++networkReturns; });
  d.AddDumpField("network", [] {
    const bool watching = LoadingMgr::HasInstance() && LoadingMgr::Instance().NetworkWatchOn();
    return nlohmann::json{{"reachable", eng::Device::IsInternetReachable()}, {"watching", watching},
                          {"returns", networkReturns}};
  });
#if VIALYN_TEST_AIDS
  d.AddCommand("set-network", "on|off", [](const std::vector<std::string>& a) {
    if (a[0] != "on" && a[0] != "off") throw eng::ScriptError("on or off, got '" + a[0] + "'");
    eng::Device::SetInternetReachable(a[0] == "on");
  });
#endif
  d.AddDumpField("startup", [] {
    return LoadingMgr::HasInstance() ? nlohmann::json(LoadingMgr::Instance().StepsRun()) : nlohmann::json::array();
  });
  d.AddDumpField("results", [] {
    auto& g = GData::Instance();
    nlohmann::json out{{"coin_progress", g.CoinProgress()}, {"coin_need", g.LevelCoinsNeedWinTimes()}};
    if (auto* failed = UIMgr::Get().GetPanel<FailedView>(EUIPanel::FailedView))
      out["continue_cost"] = failed->UseCoin() ? nlohmann::json(failed->CostCoinsCount()) : nlohmann::json("ad");
    return out;
  });
#if VIALYN_TEST_AIDS
  const eng::ScriptDriver::Handler showPanel = [](const std::vector<std::string>& a) {
    auto panel = EUIPanelFromName(a[0]);
    if (!panel) throw eng::ScriptError("no panel named '" + a[0] + "'");
    // The parameters a screen's button would give (a JSON array), none by default.
    nlohmann::json params = nlohmann::json::array();
    std::string error;
    if (a.size() > 1 && !a[1].empty() && (!eng::ParseJsonBounded(a[1], params, error) || !params.is_array()))
      throw eng::ScriptError("the parameters must be a JSON array, got " + eng::ScriptDriver::Quote(a[1]));
    if (IsFullScreen(*panel)) UIMgr::Get().Display(*panel, params);
    else UIMgr::Get().Open(*panel, params);
  };
  d.AddCommand("show-panel", "NAME [JSON]", showPanel);
  d.AddCommand("open-panel", "NAME [JSON]", showPanel);  // the name earlier scripts use
#endif
  // Typed text goes the keyboard's way, reaching whatever takes text in the next frame.
  d.AddCommand("type", "TEXT", [](const std::vector<std::string>& a) {
    eng::InputEvent e;
    e.type = eng::InputEventType::Text;
    e.text = a[0];
    eng::Input::Push(e);
  });
});

}  // namespace
