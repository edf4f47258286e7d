#include "app/LoadingMgr.h"

#include <clocale>
#include <exception>
#include <locale>

#include "analytics/ADRevenueData.h"
#include "analytics/AdKeywordsManager.h"
#include "analytics/AnalyticsSessionKeeper.h"
#include "analytics/BallAnalytics.h"
#include "analytics/CurrencyReport.h"
#include "app/AppHooks.h"
#include "app/AppOptions.h"
#include "app/LanguageStartup.h"
#include "core/CalculagraphHelper.h"
#include "core/Debuger.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Screen.h"
#include "engine/store/PrefStore.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/Downloader.h"
#include "levelfiles/HttpTool.h"
#include "levelfiles/LevelData.h"
#include "levelfiles/SpecifiedLevelMgr.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "sound/AudioMgr.h"
#include "sound/KeepWakeMgr.h"
#include "state/GData.h"
#include "themes/TableMgr.h"
#include "themes/ThemeBackground.h"
#include "themes/ThemeConfig.h"
#include "ui/BasePanel.h"
#include "ui/UIMgr.h"
#include "ui/rating/Share.h"

namespace {

zelko::AdsMode RuntimeAds(AdsMode m) {
  switch (m) {
    case AdsMode::None: return zelko::AdsMode::None;
    case AdsMode::Fail: return zelko::AdsMode::Fail;
    default: return zelko::AdsMode::Ready;
  }
}


}  // namespace

bool LoadingMgr::IsDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

LoadingMgr* LoadingMgr::Launch(const AppOptions&) { return &Instance(); }

void LoadingMgr::Awake() {
  SingleMono<LoadingMgr>::Awake();
  if (!IsTheInstance()) return;
  OpenPlatformServices(AppOptions::Current());
  GameLaunchInitPreServices();
  InitZelkoSDK();
  BallAnalytics::OnAppStart();
  Ran("app_start");
}

// What the phone's platform gives every game before its first line runs: the preference store in
// the data folder and the local services behind the facade, set up from the command line.
void LoadingMgr::OpenPlatformServices(const AppOptions& o) {
  if (!eng::PrefStore::Get().Open(eng::Paths::InDataDir("prefs.sqlite")))
    eng::Log::Error("start-up: no preference store could be opened; progress lives in memory only");
  if (o.debugLog) GData::SetIsOpenDebugInRelease(*o.debugLog);  // into the store just opened
  zelko::RuntimeOptions r;
  r.dataDir = eng::Paths::DataDir();
  r.headless = o.headless;
  r.ads = RuntimeAds(o.ads);
  r.remoteConfigFile = o.remoteConfig;
  r.awaitFetchEachFrame = eng::Engine::Get().Options().fixedStep;
  ZelkoSDK::Configure(r);
  // The device's language, before any screen shows a text.
  ChooseLanguage(o);
  // The downloader listens before the level sources (made with the scene) first ask for files.
  Downloader::Init();
  HttpTool::Instance().InitDataCache();
  Ran("platform");
}

void LoadingMgr::ApplyLoggingSwitch(bool switchOn, bool isDebug) {
  eng::Log::SetEnabled(switchOn);
  Debuger::EnableLog = switchOn || isDebug;
}

void LoadingMgr::GameLaunchInitPreServices() {
  // The facade starts after these steps: their records (the first level's among them) wait for it
  // rather than being refused.
  BallAnalytics::HoldUntilFacadeReady();
  // 1. Numbers and dates are formatted the same whatever the device language.
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  // 2. Logging.
  ApplyLoggingSwitch(GData::IsOpenDebugInRelease(), IsDebugBuild());
  Ran("logging");
  // 3. Frame rate. (A desktop process keeps running in the background anyway.)
  eng::Engine::Get().SetTargetFrameRate(60);
  // 4. Without the keep-awake manager the screen never sleeps; with it, it decides once the remote
  //    configuration is in.
  if (!ConfigMgr::IsApplyKeepWakeInAndroid()) eng::Screen::SetKeepAwake(true);
  Ran("screen_sleep");
  // 5. The player record. The interval timers (the play-day check among them) live in the scene.
  CalculagraphHelper::Instance();
  auto& g = GData::Instance();
  g.SpecifiedLevelCount = []() { return SpecifiedLevelMgr::Instance().LevelCount(); };
  g.PuzzleIdOfLevel = [](const LevelData& level) { return level.puzzle_id; };
  CurrencyReport::Attach();  // before the new player's grants are made
  g.InitLocalData(AppOptions::Current().variantOne);
  Ran("local_data");
  // 6, 7. The theme table, then the default themes.
  TableMgr::GetInstance().DoLoadTables(nullptr);
  InitThemeData();
  // The game's scene: the level controller, the background behind the board, the screens' root.
  AppHooks::BuildScene(AppOptions::Current());
  ThemeBackground::Create(&eng::Engine::Get().Root());
  Ran("scene");
  // 8. The main screen; a player who has not won a level yet goes straight into level 1.
  const bool firstLevel = g.Level() == 1;
  UIMgr::Get().Display(EUIPanel::Main);
  if (firstLevel) UIMgr::Get().Display(EUIPanel::Game);
  Ran(firstLevel ? "main_screen+game" : "main_screen");
  // 9. The built-in content-host configuration.
  AssetLoader::InjectDefault();
  // 10. Links from the deep-link service are only logged.
  ZelkoSDK::Callbacks.SDK.OnDynamicLink.Add([](const std::string& link) { Share::OnDynamicLink(link); });
  // 11. Ad-revenue tracking.
  ADRevenueData::Instance().StartService();
  // 12. Music.
  AudioMgr::Get().VialynOne = AppOptions::Current().variantOne;
  if (g.Music()) AudioMgr::Get().PlayBackGroundMusic();
  Ran("pre_services_done");
}

void LoadingMgr::InitThemeData() {
  auto& g = GData::Instance();
  auto& tables = TableMgr::GetInstance();
  if (g.UnlockThmeList().empty()) {
    const int level = g.NormalLevel();
    for (const auto& t : tables.GetAllTheme())
      if (t->level <= level && t->coins <= 0) g.AddUnlockTheme(t->id);
  }
  if (g.CurrentThemeList().empty()) {
    g.ChangeCurrentTheme(ThemeType::Conduit, "TUBE_1");
    g.ChangeCurrentTheme(ThemeType::Background, "THEME_1");
    g.ChangeCurrentTheme(ThemeType::Color, "BALL_1");
  }
  tables.UpdateToBeUnlockedElement(g.NormalLevel());
  // The owned and in-use lists are settled: the themes' states, and the looks the board starts with.
  tables.RefreshStates();
  ThemeConfig::Instance().PushToBoard();
  Ran("themes");
}

void LoadingMgr::OnInitRemoteSuccessed() {
  if (ConfigMgr::IsApplyKeepWakeInAndroid()) KeepWakeMgr::Instance().Open(ConfigMgr::KeepWakeConfig());
  try {
    AdKeywordsManager::Instance().Install(GData::Instance().NormalLevel());
  } catch (const std::exception& e) {
    // The keyword tiers are not worth a failed start-up.
    ZelkoSDK::CrashException(e);
  }
  Ran("remote_ready");
}

void LoadingMgr::InitZelkoSDK() {
  auto& cb = ZelkoSDK::Callbacks;
  cb.Remote.OnRemoteFetchComplete.Add([this](bool) { OnInitRemoteSuccessed(); });
  cb.SDK.OnAnalyticsReady.Add([](bool) { AssetLoader::InitCdnConfig(); });
  // (The facade itself passes the pause state on to the ad service.)
  cb.App.OnAppPaused.Add([](bool paused) { EventMgr::Trigger(GEvent::OnApplicationPause, paused); });
  cb.App.OnAppQuit.Add([]() { BallAnalytics::OnAppQuit(); });
  cb.Ads.OnAdsInitComplete.Add([]() { EventMgr::Trigger(GEvent::GE_OnAdInited); });
  cb.SDK.OnZelkoServiceReady.Add([]() { GData::Instance().SetUserProp(); });
  auto config = ZelkoSDK::BuildConfig(false, true, false, GData::IsOpenDebugInRelease(), &ConfigMgr::Defaults());
  ZelkoSDK::Init(config, [](bool) {
    BallAnalytics::ReleaseHeld();
    AnalyticsSessionKeeper::Create();
  });
  Ran("sdk_init");
}

void LoadingMgr::Update(float dt) { CheckNetworkState(dt); }

void LoadingMgr::CheckNetworkState(float dt) {
  if (!isOpenNetworkStateCheck) {
    if (!eng::Device::IsInternetReachable()) {
      isOpenNetworkStateCheck = true;
      curDurationTime = 0.f;
    }
    return;
  }
  curDurationTime += dt;
  if (curDurationTime < NetworkStateCheckTime) return;
  if (eng::Device::IsInternetReachable()) {
    isOpenNetworkStateCheck = false;
    EventMgr::Trigger(GEvent::GE_NetWorkStatus);
  }
  curDurationTime = 0.f;
}
