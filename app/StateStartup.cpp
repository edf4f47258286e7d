// Start-up of the player state and the SDK facade: the store in the data folder, the local service
// runtime from the command line, the player record before the first frame, and the facade last,
// with the game's handlers on its callbacks.
#include "analytics/AnalyticsSessionKeeper.h"
#include "analytics/BallAnalytics.h"
#include "app/AppHooks.h"
#include "core/CalculagraphHelper.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/store/PrefStore.h"
#include "levelfiles/LevelData.h"
#include "levelfiles/SpecifiedLevelMgr.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"

namespace {

zelko::AdsMode RuntimeAds(AdsMode m) {
  switch (m) {
    case AdsMode::None: return zelko::AdsMode::None;
    case AdsMode::Fail: return zelko::AdsMode::Fail;
    default: return zelko::AdsMode::Ready;
  }
}

// First: everything later steps read from the player's state.
AppStartup playerState(0, [](const AppOptions& o) {
  if (!eng::PrefStore::Get().Open(eng::Paths::InDataDir("prefs.sqlite")))
    eng::Log::Error("start-up: no preference store could be opened; progress lives in memory only");

  zelko::RuntimeOptions r;
  r.dataDir = eng::Paths::DataDir();
  r.headless = o.headless;
  r.ads = RuntimeAds(o.ads);
  r.remoteConfigFile = o.remoteConfig;
  r.awaitFetchEachFrame = eng::Engine::Get().Options().fixedStep;
  ZelkoSDK::Configure(r);

  // The interval timers (the play-day check among them) live in the scene, so the frame loop ticks them.
  CalculagraphHelper::Instance();
  auto& g = GData::Instance();
  g.SpecifiedLevelCount = []() { return SpecifiedLevelMgr::Instance().LevelCount(); };
  g.PuzzleIdOfLevel = [](const LevelData& level) { return level.puzzle_id; };
  g.InitLocalData(o.variantOne);
});

// Last: the facade, once the other start-up steps have subscribed what they need.
AppStartup facade(1000, [](const AppOptions&) {
  BallAnalytics::OnAppStart();
  ZelkoSDK::Callbacks.App.OnAppPaused.Add([](bool paused) { EventMgr::Trigger(GEvent::OnApplicationPause, paused); });
  ZelkoSDK::Callbacks.App.OnAppQuit.Add([]() { BallAnalytics::OnAppQuit(); });
  ZelkoSDK::Callbacks.SDK.OnZelkoServiceReady.Add([]() { GData::Instance().SetUserProp(); });
  ZelkoSDK::Callbacks.Ads.OnAdsInitComplete.Add([]() { EventMgr::Trigger(GEvent::GE_OnAdInited); });
  auto config = ZelkoSDK::BuildConfig(false, true, false, GData::IsOpenDebugInRelease(), &ConfigMgr::Defaults());
  ZelkoSDK::Init(config, [](bool) { AnalyticsSessionKeeper::Create(); });
});

}  // namespace
