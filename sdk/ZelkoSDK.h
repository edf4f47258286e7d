/*
 * Gathers the game's calls as static methods over one shared State, while a single ZelkoSDK object
 * receives the frame and application notifications. A game adds its callbacks and may call
 * Configure, then calls Init, after which the state flags tell which parts are ready. Analytics
 * calls read the start flag or the configuration from State where they need it, bring their
 * arguments into shape and pass them to Runtime().analytics. Level results can also change the
 * saved model, which supplies the b_level and b_play values. Operations gated on the start flag
 * log an error and drop their data when called too early.
 */
#pragma once
// The game's one door to the service runtime: analytics, rewarded advertisements, remote
// configuration, identity, consent, crash reporting and the legal pages. Static operations plus one
// persistent component, created on first use, that gets the frame tick and the application's pause,
// focus and quit notifications from the engine.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/JsonSafe.h"
#include "sdk/Multicast.h"
#include "sdk/ZelkoSDKInitConfig.h"
#include "sdk/ZelkoSDKModel.h"
#include "sdk/ZelkoServicesConfig.h"
#include "sdk/runtime/Runtime.h"

// Declared by name alone, because std::shared_ptr<IUpdater> in a signature needs no complete type.
// Code that creates or calls an updater has to include the full definition itself.
class IUpdater;
class ThreadHandler;

// The facade's callback groups (multicast; Add returns the handle Remove takes).
struct ZelkoCallbacks {
  // Each group declares its struct type and its one member together, so a caller writes
  // ZelkoSDK::Callbacks.App.OnAppQuit. A new group needs both names.
  struct AppGroup {
    // The focus flag is inverted before it gets here, so losing focus (focused = false) arrives as
    // true, just like a pause. A handler has to bear the same value twice in a row when both
    // notifications come.
    zelko::Multicast<bool> OnAppPaused;  // pause (paused) and focus (not focused) notifications
    // Because the save comes first, a change that a handler makes to the model is not covered by
    // it.
    zelko::Multicast<> OnAppQuit;        // after the model is saved
  } App;
  struct AdsGroup {
    zelko::Multicast<> OnAdsInitComplete;
  } Ads;
  struct RemoteGroup {
    zelko::Multicast<bool> OnRemoteFetchComplete;
  } Remote;
  struct SDKGroup {
    zelko::Multicast<bool> OnAnalyticsReady;
    zelko::Multicast<> OnZelkoServiceReady;
    // The text comes by reference. A handler that needs the link after it returns has to copy it.
    zelko::Multicast<const std::string&> OnDynamicLink;  // a link received from the deep-link service
  } SDK;
};

// The object itself carries just two fields; the data shared by the static operations sits in
// State. Callers therefore use the class name and need no pointer to the component.
class ZelkoSDK {
 public:
  using Params = nlohmann::json;  // a map of parameter name -> value, or null for none

  static constexpr const char* Version = "1.0.12";
  static constexpr const char* DefaultServiceKey = "zelko_services";
  static constexpr double kSaveInterval = 3.0;

  // The inline keyword gives the whole program one object even though many files include this
  // header. It does not live in the component, so handlers can be added before Init is called.
  static inline ZelkoCallbacks Callbacks;

  // ---- the local runtime (before Init) ----
  // Data folder, ad mode, remote override file and bootstrap outcome of the runtime; replaces it.
  static void Configure(const zelko::RuntimeOptions& options);
  // Configure replaces the object behind this reference and ResetForTests drops it. Fetch the
  // runtime again for each use and do not hold the reference across either call.
  static zelko::Runtime& Runtime();
  // Drops the component, the runtime, the model, the flags and every callback (tests).
  static void ResetForTests();

  // ---- lifecycle and state ----
  static ZelkoSDKInitConfig BuildConfig(bool useCustomConsent, bool autoLoadAds, bool autoRecordFinishedLevels,
                                        bool debugMode, const std::map<std::string, std::string>* defaultRemoteData);
  // The outcome comes through onComplete, so a return from this call does not mean that the start
  // has succeeded. Gated operations are refused until the start flag is set, and what they were
  // given is not kept for later.
  static void Init(const ZelkoSDKInitConfig& config, std::function<void(bool)> onComplete);
  static void Init(std::function<void(bool)> onComplete);
  static ZelkoSDK& Instance();
  static bool HasInstance();
  static const ZelkoSDKInitConfig& InitConfig();
  // LogLevelEnd and the b_level and b_play setters change this same object. A reference taken here
  // must not be used after ResetForTests, which drops the model.
  static ZelkoSDKModel& Model();
  static int SuccessLevelCount();
  static int TotalPlayedCount();
  static bool IsInitialSuccess();
  static bool IsAnalyticsReady();
  static bool IsServiceReady();
  static bool IsAdsReady();
  static bool IsDebugMode();
  static void RunOnMainThread(std::function<void()> action);
  static void RegisterUpdater(std::shared_ptr<IUpdater> updater);
  // Waits the given seconds of game time (one frame when 0 or less), then calls back.
  static int Delay(float seconds, std::function<void()> callback);
  static void KillCoroutine(int handle);
  // Seconds of game time since the component was created.
  static double Time();

  // ---- component notifications (the engine's frame hook and listeners call these) ----
  void Update(float dt);
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);
  void OnApplicationQuit();

  // ---- analytics ----
  static void LogEvent(const std::string& eventName, const Params& data = nullptr);
  static void SetScreen(const std::string& screen, const std::string& extra);
  // The four text parameters have the same type, so swapping two of them, such as levelType and
  // levelName, still compiles. Check each call against the parameter names.
  static void LogLevelStart(int levelId, const std::string& startType, const std::string& levelType,
                            const std::string& levelName, const std::string& itemId, bool isReplay,
                            const Params& extra = nullptr);
  static void LogLevelContinue(int levelId, const std::string& levelType, const std::string& levelName,
                               const std::string& itemId, const Params& extra = nullptr);
  static void LogLevelReplay(int levelId, const std::string& levelType, const std::string& levelName,
                             const std::string& itemId, const Params& extra = nullptr);
  // Call this once per finished attempt: with AutoRecordFinishedLevels on, each "success" adds one
  // to the play count, so a repeated call counts the attempt again. The result text must match
  // "success" exactly, case included. Leaving out step or score passes nullopt, which stays
  // distinct from a real 0.
  static void LogLevelEnd(int levelId, const std::string& result, const std::string& levelType,
                          const std::string& levelName, const std::string& itemId, int duration,
                          std::optional<int> step = std::nullopt, std::optional<int> score = std::nullopt,
                          const Params& extra = nullptr);
  // This form and the two after it fix the result text, so callers need not spell it. They share
  // the rest of their behaviour with LogLevelEnd.
  static void LogLevelFail(int levelId, const std::string& levelType, const std::string& levelName,
                           const std::string& itemId, int duration, std::optional<int> step = std::nullopt,
                           std::optional<int> score = std::nullopt, const Params& extra = nullptr);
  static void LogLevelFailExit(int levelId, const std::string& levelType, const std::string& levelName,
                               const std::string& itemId, int duration, std::optional<int> step = std::nullopt,
                               std::optional<int> score = std::nullopt, const Params& extra = nullptr);
  static void LogLevelFailTimeout(int levelId, const std::string& levelType, const std::string& levelName,
                                  const std::string& itemId, int duration, std::optional<int> step = std::nullopt,
                                  std::optional<int> score = std::nullopt, const Params& extra = nullptr);
  // The level number stands third here, while LogLevelEnd takes it first. There is no start check,
  // so an early call is forwarded to the runtime and not refused.
  static void LogLevelFirstEnd(const std::string& levelType, const std::string& levelName, int level,
                               const std::string& result, int duration, const Params& extra = nullptr);
  // Meant for hosts that keep their own play count and pass it in. It has no effect while
  // AutoRecordFinishedLevels is on.
  static void LogLevelEndSuccess(int bPlay, const Params& extra = nullptr);
  static void LogLevelUp(int playerLevel, const std::string& characterName, const Params& extra = nullptr);
  static void LogAchievement(const std::string& achievementId, const Params& extra = nullptr);
  static void SetUserProperty(const std::string& key, const std::string& value);
  static void InitUserProperties();
  // Fills gaps and leaves alone every key already set in this run. Call it after the game's own
  // setters: a key set later goes out twice, first with the default and then with the real value.
  static void UpdateAllUserProperties();
  // Keys set through SetUserProperty in this run.
  static const std::set<std::string>& UserPropertiesSet();

  // This setter and SetUserBPlay also write the saved model when AutoRecordFinishedLevels is off.
  // The coin, exp, hp and grade setters send a property and nothing more.
  static void SetUserBLevel(int n);
  static void SetUserBPlay(int n);
  static void SetUserCoin(int n);
  static void SetUserNonIapCoin(int n);
  static void SetUserExp(int n);
  static void SetUserHp(int n);
  static void SetUserGrade(int n);
  static void SetUID(const std::string& uid);
  // The default for this property is a count of milliseconds written as decimal digits. A
  // timestamp in the same form keeps the values comparable.
  static void SetFirstOpenTime(const std::string& timestamp);
  static void SetNotiPerm(const std::string& status);
  static void SetATTStatus(const std::string& status);

  // ---- virtual currency (no readiness check) ----
  using Props = std::vector<std::string>;
  // The general form, with category and item name left to the caller. Most of the forms below fix
  // one or both; the ByAds form, for instance, sends "reward" and "ads".
  static void LogEarnVirtualCurrency(const std::string& currencyName, int value, int balance,
                                     const std::string& category, const std::string& itemName,
                                     const std::string& levelName, const std::string& scene,
                                     const Params& extra = nullptr);
  // A null props pointer and an empty list mean the same: no prop events. The list is read during
  // the call and the pointer is not kept, so a local list will do.
  static void LogEarnVirtualCurrencyAndProps(const std::string& currencyName, int value, int balance,
                                             const std::string& category, const std::string& itemName,
                                             const std::string& levelName, const std::string& scene,
                                             const Props* props = nullptr, const Params& extra = nullptr);
  static void LogEarnVirtualCurrencyByLevelComplete(const std::string& currencyName, int value, int balance,
                                                    const std::string& levelName, const std::string& scene,
                                                    const Props* props = nullptr, const Params& extra = nullptr);
  static void LogEarnVirtualCurrencyByAds(const std::string& currencyName, int value, int balance,
                                          const std::string& levelName, const std::string& scene,
                                          const Props* props = nullptr, const Params& extra = nullptr);
  static void LogEarnVirtualCurrencyByPaidAds(const std::string& currencyName, int value, int balance,
                                              const std::string& levelName, const std::string& scene,
                                              const Props* props = nullptr, const Params& extra = nullptr);
  static void LogEarnVirtualCurrencyBySign(const std::string& currencyName, int value, int balance,
                                           const std::string& levelName, const std::string& scene,
                                           const Props* props = nullptr, const Params& extra = nullptr);
  static void LogEarnVirtualCurrencyByLottery(const std::string& currencyName, int value, int balance,
                                              const std::string& levelName, const std::string& scene,
                                              const Props* props = nullptr, const Params& extra = nullptr);
  // The order differs from the forms above: props and scene come before the numbers, and levelName
  // follows them.
  static void LogEarnPropsByVirtualCurrency(const std::string& currencyName, const Props* props,
                                            const std::string& scene, int value, int balance,
                                            const std::string& levelName, const Params& extra = nullptr);
  static void LogEarnPropByProp(const std::string& propName, const std::string& otherName, const std::string& scene,
                                int value, int balance, const std::string& levelName, const Params& extra = nullptr);
  static void LogSpendVirtualCurrency(const std::string& currencyName, int value, int balance,
                                      const std::string& category, const std::string& itemName,
                                      const std::string& levelName, const std::string& scene,
                                      const Params& extra = nullptr);
  static void LogSpendVirtualCurrencyWithProp(const std::string& currencyName, const std::string& prop, int value,
                                              int balance, const std::string& levelName, const std::string& scene,
                                              const Params& extra = nullptr);
  // Reports one event per name in the list, so a null or empty list reports nothing, not even the
  // currency. Use LogSpendVirtualCurrency when there is no item to name.
  static void LogSpendVirtualCurrencyWithProps(const std::string& currencyName, const Props* props, int value,
                                               int balance, const std::string& levelName, const std::string& scene,
                                               const Params& extra = nullptr);
  static void LogSpendVirtualCurrencyWithBundle(const std::string& currencyName, const std::string& bundle,
                                                int value, int balance, const std::string& levelName,
                                                const std::string& scene, const Params& extra = nullptr);
  static void LogSpendVirtualCurrencyWithBundles(const std::string& currencyName, const Props* bundles, int value,
                                                 int balance, const std::string& levelName,
                                                 const std::string& scene, const Params& extra = nullptr);
  // An empty extraCategory selects "prop", in the singular, while spending currency on props is
  // filed under "props". Anything that filters by category has to tell the two apart.
  static void LogSpendPropWithProp(const std::string& propName, const std::string& otherName, int value, int balance,
                                   const std::string& levelName, const std::string& scene,
                                   const std::string& extraCategory, const Params& extra = nullptr);

  // ---- rewarded advertisements ----
  static bool IsRewardAdReady();
  static void LoadRewardAd();
  // Grant the reward inside onRewarded, not after this call returns. State that either callback
  // captures by reference has to outlive the advertisement.
  static void ShowRewardAd(const std::string& placement, std::function<void()> onRewarded,
                           std::function<void(const std::string&)> onFailed);
  // The ad-service start (runs at most once); public for hosts with UseCustomConsent.
  static void StartAdService();

  // ---- remote configuration ----
  static std::string GetRemoteString(const std::string& key, const std::string& def = "");
  static int GetRemoteInt(const std::string& key, int def = 0);
  static long long GetRemoteLong(const std::string& key, long long def = 0);
  static double GetRemoteDouble(const std::string& key, double def = 0);
  static float GetRemoteFloat(const std::string& key, float def = 0);
  static bool GetRemoteBool(const std::string& key, bool def = false);
  // Reads a remote value as JSON and converts it to T. Empty text, text that does not parse and a
  // conversion that throws a std::exception all give nullopt, so a caller cannot tell a missing
  // value from a malformed one and needs one fallback for all of them.
  template <class T>
  static std::optional<T> GetRemoteConfig(const std::string& key) {
    auto text = GetRemoteString(key, "");
    if (text.empty()) return std::nullopt;
    try {
      nlohmann::json j;
      std::string error;
      // Parse failure is reported by the return value, with the reason in error. That reason is
      // discarded here, so a bad remote value leaves no trace in the log from this function.
      if (!eng::ParseJsonBounded(text, j, error)) return std::nullopt;
      return eng::GetJsonStrict<T>(j);
    } catch (const std::exception&) {
      // Catches what derives from std::exception, which includes the exceptions of nlohmann::json.
      // Another type thrown by a custom conversion for T would pass through to the caller.
      return std::nullopt;
    }
  }
  static std::map<std::string, std::string> GetRemoteAllValues();
  static std::string GetRemoteStaticValue(const std::string& key);
  static void FetchAllRemote(bool immediately);
  static void RegisterRemoteConfig(const std::string& key, const std::string& defaultValue);
  // Store the returned handle together with its key, because UnRegisterOnValueChanged takes both.
  static int RegisterOnValueChanged(const std::string& key,
                                    std::function<void(const std::string&, const std::string&)> handler);
  static void UnRegisterOnValueChanged(const std::string& key, int handle);

  // ---- identity, pages, crash reporting ----
  static std::string UID();
  static std::string UUID();
  static std::string DeviceId();
  static bool IsNewUser();
  static std::string SupportEmail();
  static std::string PrivacyUrl();
  static std::string TermsUrl();
  static std::string StoreUrl();
  static std::string CdnHost();
  static std::string AppBundleId();
  static std::string AppVersion();
  static int AppVersionCode();
  static std::string AppVersionString();
  static void OpenURL(const std::string& url);
  static void OpenPrivacyPage();
  static void OpenTermsPage();
  static void ShowRating();
  static void SetEmailFeedback(const std::string& email, const std::string& subject, const std::string& body);
  static void SetPushNotificationEnabled(bool enabled);
  static void CrashLog(const std::string& message);
  static void CrashException(const std::string& message);
  static void CrashException(const std::exception& e);
  static void CrashCustomKeys(const std::string& key, const std::string& value);
  static void Report(const std::string& message);
  static void ReportException(const std::string& message);
  static void ReportException(const std::exception& e);
  static void LogException(const std::exception& e);
  static void LogException(const std::string& message);
  // The services configuration in force (none before step 4 or without one).
  static const std::optional<ZelkoServicesConfig>& ServicesConfig();
  // The consent result handed on by the consent flow (-1 before it answered).
  static int ConsentResult();

  ZelkoSDK() = default;
  ~ZelkoSDK();
  // A copy would hold the same engineHooks_ values as its source, leaving two objects with one set
  // of hooks. Deleting the copy operations also keeps the compiler from adding moves.
  ZelkoSDK(const ZelkoSDK&) = delete;
  ZelkoSDK& operator=(const ZelkoSDK&) = delete;

 private:
  // Named here without its fields, so those can change without recompiling code that includes this
  // header alone.
  struct State;
  static State& S();
  void StartWithConfig();
  void ComponentStart();
  void OnBootstrapComplete(bool success);
  void OnUserAuthentication(bool success);
  void ApplyServices();
  void StartConsentFlow();
  void OnRemoteFetchCompleted(bool success);
  void TickUpdaters();
  void TickDelays(float dt);
  void SendPushRequest(bool enabled);

  // Belongs to the object and not to State, so a newly created component begins with false.
  bool started_ = false;
  std::vector<int> engineHooks_;
};
