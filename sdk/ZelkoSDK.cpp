/*
 * Runs the SDK's life from Init to quit, with its shared state in one object reached through S().
 * Init stores the config and creates the instance, which hooks into the engine; the first frame
 * then starts the analytics bootstrap. Its completion starts remote config, applies the services
 * config and, unless custom consent is set, begins the consent flow that leads to the ad service.
 * Each frame ticks updaters, the runtime, delays and the model's saving, in that order. Other
 * threads hand work to the main thread through RunOnMainThread.
 */
#include "sdk/ZelkoSDK.h"

#include <algorithm>
#include <cstdio>

#include "core/ThreadHandler.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "sdk/ZelkoLog.h"
#include "sdk/ZelkoSDKState.h"

using zelko::LogError;
using zelko::LogInfo;
using zelko::LogWarning;

ZelkoSDK::State& ZelkoSDK::S() {
  // The main-thread queue must outlive this state: a fetch worker still running when the process
  // ends posts to it while the runtime waits for that worker.
  ThreadHandler::Instance();
  static State state;
  return state;
}

// ---------------------------------------------------------------- runtime and reset

void ZelkoSDK::Configure(const zelko::RuntimeOptions& options) {
  // The options are kept so that Runtime() can build from them later. A second call destroys the
  // current runtime, so references taken from Runtime() before it must not be used afterwards.
  S().options = options;
  S().runtime = std::make_unique<zelko::Runtime>(options);
}

zelko::Runtime& ZelkoSDK::Runtime() {
  auto& s = S();
  if (!s.runtime) s.runtime = std::make_unique<zelko::Runtime>(s.options);
  return *s.runtime;
}

void ZelkoSDK::ResetForTests() {
  auto& s = S();
  // The instance goes first: its destructor takes the engine hooks away, so no frame can reach the
  // half-cleared state.
  s.instance.reset();
  s.runtime.reset();
  s.model.reset();
  s.options = {};
  s.config = {};
  s.onComplete = nullptr;
  s.initCalled = s.isInitialSuccess = s.isAnalyticsReady = s.isServiceReady = s.isAdsReady = false;
  s.debug = false;
  s.userPropsSet.clear();
  s.services.reset();
  s.consentRequested = s.adServiceStarted = false;
  s.consentResult = -1;
  s.updaters.clear();
  s.toRemove.clear();
  s.queueRegistered = false;
  s.time = 0;
  s.delays.clear();
  s.appBundleId.clear();
  s.pushFailures = 0;
  // The callback groups live outside the state object, so their subscribers have to be dropped
  // separately.
  Callbacks = {};
  ThreadHandler::ResetForTests();
}

// ---------------------------------------------------------------- lifecycle

ZelkoSDKInitConfig ZelkoSDK::BuildConfig(bool useCustomConsent, bool autoLoadAds, bool autoRecordFinishedLevels,
                                         bool debugMode, const std::map<std::string, std::string>* defaults) {
  return ZelkoSDKInitConfig::BuildConfig(useCustomConsent, autoLoadAds, autoRecordFinishedLevels, debugMode, defaults);
}

ZelkoSDK& ZelkoSDK::Instance() {
  auto& s = S();
  if (!s.instance) {
    s.instance = std::make_unique<ZelkoSDK>();
    ZelkoSDK* self = s.instance.get();
    auto& engine = eng::Engine::Get();
    // The hooks hold a bare pointer to the instance, which stays valid because the destructor
    // removes them. Their order matters, since the destructor tells the handles apart by position.
    self->engineHooks_.push_back(engine.AddFrameHook([self](float dt) { self->Update(dt); }));
    self->engineHooks_.push_back(engine.AddPauseListener([self](bool paused) { self->OnApplicationPause(paused); }));
    self->engineHooks_.push_back(engine.AddQuitListener([self]() { self->OnApplicationQuit(); }));
  }
  return *s.instance;
}

bool ZelkoSDK::HasInstance() { return S().instance != nullptr; }

ZelkoSDK::~ZelkoSDK() {
  // An object that never received the three hooks from Instance() has nothing to remove.
  if (engineHooks_.size() == 3) {
    auto& engine = eng::Engine::Get();
    engine.RemoveFrameHook(engineHooks_[0]);
    engine.RemovePauseListener(engineHooks_[1]);
    engine.RemoveQuitListener(engineHooks_[2]);
  }
}

void ZelkoSDK::Init(std::function<void(bool)> onComplete) {
  Init(BuildConfig(false, true, true, false, nullptr), std::move(onComplete));
}

void ZelkoSDK::Init(const ZelkoSDKInitConfig& config, std::function<void(bool)> onComplete) {
  auto& s = S();
  // A repeated call changes nothing, and its callback is dropped without being called.
  if (s.initCalled) {
    LogWarning("--- Init was called before; ignored ---");
    return;
  }
  s.initCalled = true;
  s.initTime = std::chrono::system_clock::now();
  LogInfo(std::string("#1 ---- Zelko SDK [") + Version + "] ----\n" + config.ToString());
  // Config and callback must be stored before StartWithConfig, which reads the config, and before
  // the first frame, which calls the callback.
  s.config = config;
  s.onComplete = std::move(onComplete);
  Instance().StartWithConfig();
}

void ZelkoSDK::StartWithConfig() {
  auto& s = S();
  auto& model = Model();
  model.SuccessLevelId.Subscribe([](const int& v) { SetUserBLevel(v); });
  model.TotalPlayedCount.Subscribe([](const int& v) { SetUserBPlay(v); });
  s.isInitialSuccess = false;
  s.debug = s.config.DebugMode;
  s.updaters.reserve(20);
  s.toRemove.reserve(20);
  // Work posted by the remote service goes through the main-thread queue, so it runs during a
  // frame's updater tick and not on the fetch worker.
  Runtime().remote.SetPost([](std::function<void()> action) { RunOnMainThread(std::move(action)); });
  // The process's main-thread queue; the facade only ticks it, it does not own it.
  std::shared_ptr<IUpdater> queue(&ThreadHandler::Instance(), [](IUpdater*) {});
  s.queueRegistered = true;
  RegisterUpdater(queue);
}

void ZelkoSDK::ComponentStart() {
  auto& s = S();
  auto& rt = Runtime();
  LogInfo("#2 --- Start analytics bootstrap ---");
  // Subscribed before Start, so a result raised while Start is still running is not missed.
  s.bootInitSub = rt.bootstrap.onInitComplete.Add([this](bool ok) { OnBootstrapComplete(ok); });
  s.bootAuthSub = rt.bootstrap.onUserAuthentication.Add([this](bool ok) { OnUserAuthentication(ok); });
  s.bootAnalyticsAuthSub = rt.bootstrap.onAnalyticsAuthentication.Add(
      [](bool ok) { LogInfo(std::string("--- Analytics service authentication: ") + (ok ? "True" : "False")); });
  rt.bootstrap.Start(&rt.identity);
  LogInfo("#2.1 --- Start social SDK ---");
  rt.social.Start();
  s.isInitialSuccess = true;
  // Reports that start-up was launched, without waiting for the bootstrap's own result; that one
  // arrives through OnAnalyticsReady.
  if (s.onComplete) s.onComplete(true);
}

void ZelkoSDK::OnBootstrapComplete(bool success) {
  auto& s = S();
  auto& rt = Runtime();
  // Unsubscribes before doing anything else, so a later raise cannot run these start-up steps
  // twice.
  rt.bootstrap.onInitComplete.Remove(s.bootInitSub);
  LogInfo(std::string("#3 --- Analytics bootstrap complete: ") + (success ? "True" : "False") + " ---");
  s.isAnalyticsReady = success;
  if (!rt.identity.UserId().empty()) rt.analytics.SetUserId(rt.identity.UserId());
  Callbacks.SDK.OnAnalyticsReady.Invoke(success);
  LogInfo("#3.5 --- Call InitRemoteConfig ---");
  auto defaults = s.config.DefaultRemoteData;
  // A non-empty bundled text replaces the caller's default under the same key. It is written to
  // the stored config as well, because defaults is only a copy.
  if (auto text = eng::Resources::LoadText(DefaultServiceKey); text && !text->empty()) {
    defaults[DefaultServiceKey] = *text;
    s.config.DefaultRemoteData[DefaultServiceKey] = *text;
  }
  // Set before Initialise, so a fetch that completes early still finds its handler.
  rt.remote.onFetchCompleted = [this](bool ok) { OnRemoteFetchCompleted(ok); };
  rt.remote.Initialise(defaults, 2.0, false);
  LogInfo("#4 --- Apply remote services config ---");
  // Runs as soon as Initialise returns, not from the fetch handler, so the services are set up
  // from the values readable at this moment.
  ApplyServices();
  LogInfo("#5 --- sync sdk time ---");
  // Start-up time: from Init to here.
  double seconds = std::chrono::duration<double>(std::chrono::system_clock::now() - s.initTime).count();
  char boost[64];
  std::snprintf(boost, sizeof boost, "%.6f", seconds);
  LogInfo(std::string("--- SDK boost time: ") + boost + "s ---");
  // The flag is raised at the end of ComponentStart, so the event is sent only once that method
  // has got through its start calls.
  if (s.isInitialSuccess)
    rt.analytics.Track("sdk_info", {{"boost_time", boost}, {"device_id", rt.identity.DeviceId()}, {"version", Version}},
                       zelko::RouteAnalytics);
  SetUserProperty("sdk_version", Version);
  UpdateAllUserProperties();
}

void ZelkoSDK::OnUserAuthentication(bool success) {
  auto& rt = Runtime();
  LogInfo(std::string("--- User authentication: ") + (success ? "True" : "False"));
  if (success && !rt.identity.UserId().empty()) {
    // Set here as well as at bootstrap completion, so the id reaches analytics whichever of the
    // two comes first.
    rt.analytics.SetUserId(rt.identity.UserId());
    UpdateAllUserProperties();
  }
}

void ZelkoSDK::ApplyServices() {
  auto& s = S();
  auto& rt = Runtime();
  InitUserProperties();

  std::string defaultText = GetRemoteString(DefaultServiceKey, "");
  std::string key = s.config.CustomServiceKey.empty() ? DefaultServiceKey : s.config.CustomServiceKey;
  std::string text = GetRemoteString(key, "");
  // A custom key without a value falls back to the default key's text. When both are empty the
  // text stays empty, and the parse result below is not reported as an error.
  if (text.empty() && key != DefaultServiceKey && !defaultText.empty()) {
    zelko::LogRaw(zelko::LogLevel::Info, std::string("[Zelko] --- No remote data found with: ") + key +
                                             "  -> Using default key zelko_services and local data!!!");
    text = defaultText;
  }
  std::string parseError;
  s.services = ZelkoServicesConfig::Parse(text, &parseError);
  if (!text.empty() && !s.services) LogError("--- Services config does not parse, ignored: " + parseError);

  if (s.services) {
    const auto& c = *s.services;
    // Settings, keywords and consent each have their own try block, so an exception in one is
    // logged and the next still runs.
    try {
      LogInfo("#4.1 --- Start apply services ---");
      if (c.parameters && c.parameters->enable_errorlog) rt.analytics.SetErrorLogging(true);
      if (c.attribution)
        rt.settings.UpdateAttribution(c.attribution->android_token, c.attribution->ios_token,
                                      c.attribution->event_tokens);
      if (c.app_settings) {
        // The revenue threshold and the UUID switch take effect only when the config has app
        // settings too, and a threshold of 0 or less leaves the present one alone.
        if (c.parameters && c.parameters->tch_020 > 0) rt.analytics.SetRevenueThreshold(c.parameters->tch_020);
        bool uuid = c.parameters && c.parameters->using_uuid;
        if (uuid) rt.identity.SetUseUUID(true);
        const auto& a = *c.app_settings;
        rt.settings.UpdateAppSettings(a.bundle_id, c.social_app_id, a.support_email, a.privacy_url, a.terms_url,
                                      a.android_store, a.ios_store, uuid,
                                      c.parameters ? c.parameters->cdn_host : std::string());
        s.appBundleId = a.bundle_id;
      }
    } catch (const std::exception& e) {
      LogError(std::string("--- ERROR on apply services: ") + e.what());
    }
    if (c.parameters && c.parameters->enable_keywords) {
      try {
        LogInfo("#4.4 --- Start Keywords ---");
        rt.keywords.Install(SuccessLevelCount());
      } catch (const std::exception& e) {
        LogError(std::string("--- ERROR on Keywords: ") + e.what());
      }
    }
  }
  if (!s.config.UseCustomConsent) {
    try {
      LogInfo("#4.5 ---  StartConsentFlow ---");
      StartConsentFlow();
    } catch (const std::exception& e) {
      LogError(std::string("--- ERROR on StartConsentFlow: ") + e.what());
    }
  }
  // Reached with or without a parsed config, so a listener that needs its values has to test
  // ServicesConfig() first.
  s.isServiceReady = true;
  Callbacks.SDK.OnZelkoServiceReady.Invoke();
}

void ZelkoSDK::StartConsentFlow() {
  auto& s = S();
  auto& rt = Runtime();
  float wait = 1.f;
  if (!s.adServiceStarted && s.services && s.services->parameters)
    wait = s.services->parameters->ads_compliance ? 10.f : 1.f;
  // A fallback timer: ads start after 10 seconds under ads_compliance, otherwise after 1, even if
  // consent has not answered. It is set before the consentRequested test, so a repeated call adds
  // a timer but no second consent request.
  Delay(wait, []() { StartAdService(); });
  if (s.consentRequested) return;
  s.consentRequested = true;
  zelko::LogRaw(zelko::LogLevel::Info, "[Zelko]  --- Call:StartConsentFlow ---");
  std::string rule = s.services && s.services->parameters ? s.services->parameters->dma_map_rule : std::string();
  bool check = s.services && s.services->parameters && s.services->parameters->dma_country_check;
  rt.consent.Start(
      [](int code) {
        // Either this answer or the timer may come first; StartAdService ignores the later one.
        StartAdService();
        S().consentResult = code;
        // Desktop builds have no notification permission to ask for.
      },
      "", -1, rule, check);
}

void ZelkoSDK::StartAdService() {
  auto& s = S();
  if (s.adServiceStarted) return;
  // Raised before Start, so a call arriving while the ads are still starting returns at once.
  s.adServiceStarted = true;
  LogInfo("StartAdService");
  auto& rt = Runtime();
  zelko::AdInitOptions options{true, s.config.AutoLoadWhenAdsReady, s.debug};
  rt.ads.Start(options, []() {
    S().isAdsReady = true;
    Callbacks.Ads.OnAdsInitComplete.Invoke();
  });
  // Looks the runtime up on each pause instead of keeping a reference, since Configure and
  // ResetForTests can replace or drop it.
  s.adPauseSub = Callbacks.App.OnAppPaused.Add([](bool paused) {
    if (S().runtime && S().runtime->ads.IsInitialised()) S().runtime->ads.OnPause(paused);
  });
}

void ZelkoSDK::OnRemoteFetchCompleted(bool success) {
  LogInfo(std::string("#6 --- Remote fetch complete: ") + (success ? "True" : "False") + " ---");
  // Runs before the listeners are told, and after a failed fetch too, so A/B tests are initialised
  // by the time a listener asks for them.
  Runtime().abtest.Initialise();
  Callbacks.Remote.OnRemoteFetchComplete.Invoke(success);
}

// ---------------------------------------------------------------- per frame, pause, quit

void ZelkoSDK::Update(float dt) {
  auto& s = S();
  // Time moves first, so updaters and delays in this frame all work with the new value.
  s.time += dt;
  // ComponentStart gets one chance, on the instance's first frame, because started_ is set either
  // way. Init therefore has to be called before that frame.
  if (!started_) {
    started_ = true;
    if (s.initCalled) ComponentStart();
  }
  TickUpdaters();
  Runtime().Step(dt);
  TickDelays(dt);
  if (s.model) s.model->FlushIfDue();
}

void ZelkoSDK::TickUpdaters() {
  auto& s = S();
  // Walks by index and rereads the size, because OnUpdate may register updaters and make the
  // vector reallocate. One added this way is ticked in the same pass.
  for (size_t i = 0; i < s.updaters.size(); ++i) {
    auto u = s.updaters[i];
    if (!u) {
      s.updaters.erase(s.updaters.begin() + static_cast<long>(i));
      // At index 0 this wraps to the largest size_t and the loop's ++i brings it back to 0, so the
      // entry that moved up is not skipped.
      --i;
      continue;
    }
    if (u->State() == UpdaterState::Running) u->OnUpdate();
    else if (u->State() == UpdaterState::Kill) s.toRemove.push_back(u);
  }
  // Killed updaters leave after the walk, so the indexes above do not shift under it.
  for (auto& u : s.toRemove) std::erase(s.updaters, u);
  s.toRemove.clear();
}

void ZelkoSDK::TickDelays(float) {
  auto& s = S();
  // A callback may add delays; those wait for a later frame.
  std::vector<State::DelayItem> due;
  for (auto it = s.delays.begin(); it != s.delays.end();) {
    // The small tolerance lets a delay fire in the frame where summed frame times fall just short
    // of the due time.
    if (s.time + 1e-6 >= it->due) {
      due.push_back(std::move(*it));
      it = s.delays.erase(it);
    } else {
      ++it;
    }
  }
  // Due callbacks run in the order they were added, not by due time, and only after the walk, so
  // changes they make to the list cannot upset its iterators.
  for (auto& d : due) d.callback();
}

void ZelkoSDK::OnApplicationPause(bool paused) {
  // Saved before the listeners run; a resume raises the event without saving.
  if (paused) Model().Save(true);
  Callbacks.App.OnAppPaused.Invoke(paused);
}

// Losing focus reaches the listeners as a pause through the inverted flag, but does not save the
// model.
void ZelkoSDK::OnApplicationFocus(bool focused) { Callbacks.App.OnAppPaused.Invoke(!focused); }

void ZelkoSDK::OnApplicationQuit() {
  // The fetch is waited for first, so the last save and the quit event come after its worker is
  // done.
  Runtime().remote.WaitForFetch();
  Model().Save(true);
  Callbacks.App.OnAppQuit.Invoke();
}

// ---------------------------------------------------------------- state

const ZelkoSDKInitConfig& ZelkoSDK::InitConfig() { return S().config; }

ZelkoSDKModel& ZelkoSDK::Model() {
  auto& s = S();
  if (!s.model) {
    // The model gets a function that reads the SDK clock, not a fixed value, so it sees time
    // advance. It is loaded before the first caller receives it.
    s.model = std::make_unique<ZelkoSDKModel>([]() { return S().time; });
    s.model->Load();
  }
  return *s.model;
}

// The fields are the truth: the holders write back to them, and the game's own counters are written
// into them directly.
int ZelkoSDK::SuccessLevelCount() { return Model().b_level; }
int ZelkoSDK::TotalPlayedCount() { return Model().b_play; }
bool ZelkoSDK::IsInitialSuccess() { return S().isInitialSuccess; }
bool ZelkoSDK::IsAnalyticsReady() { return S().isAnalyticsReady; }
bool ZelkoSDK::IsServiceReady() { return S().isServiceReady; }
bool ZelkoSDK::IsAdsReady() { return S().isAdsReady; }
bool ZelkoSDK::IsDebugMode() { return S().debug; }
double ZelkoSDK::Time() { return S().time; }
const std::optional<ZelkoServicesConfig>& ZelkoSDK::ServicesConfig() { return S().services; }
int ZelkoSDK::ConsentResult() { return S().consentResult; }

void ZelkoSDK::RunOnMainThread(std::function<void()> action) {
  // Actions handed over before StartWithConfig has registered the queue are dropped, not kept for
  // later.
  if (!S().queueRegistered || !action) return;
  ThreadHandler::Instance().AddAction(std::move(action));
}

void ZelkoSDK::RegisterUpdater(std::shared_ptr<IUpdater> updater) {
  if (!updater) return;
  // Start is called at once, when the updater is already in the list; its first OnUpdate comes
  // with a later step of the tick.
  S().updaters.push_back(updater);
  updater->Start();
}

int ZelkoSDK::Delay(float seconds, std::function<void()> callback) {
  auto& s = S();
  int id = ++s.nextDelay;
  // One frame at least: the due time lies just after the current frame's time.
  double wait = seconds > 0 ? seconds : 1e-5;
  // Delay(0) at time 5 is due at 5.000011, beyond the 5.000001 that TickDelays accepts in the same
  // frame, so it fires one frame later. Delay(1) is due at 6. Negative seconds are treated like 0.
  s.delays.push_back({id, s.time + std::max(wait, 1e-5) + (seconds > 0 ? 0.0 : 1e-6), std::move(callback)});
  return id;
}

void ZelkoSDK::KillCoroutine(int handle) {
  // A handle that has already fired, or was never given out, matches nothing and is ignored.
  std::erase_if(S().delays, [handle](const State::DelayItem& d) { return d.id == handle; });
}
