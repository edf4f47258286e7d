// The facade's advertisement, remote-configuration, identity, page and crash operations.
#include <cmath>

#include "sdk/ZelkoLog.h"
#include "sdk/ZelkoSDK.h"
#include "sdk/ZelkoSDKState.h"

using zelko::LogError;
using zelko::LogWarning;

// ---------------------------------------------------------------- rewarded advertisements

bool ZelkoSDK::IsRewardAdReady() { return Runtime().ads.IsRewardedReady(); }

// Requests a rewarded ad only once isAdsReady is set; before that the call logs a warning and
// nothing is queued for later.
void ZelkoSDK::LoadRewardAd() {
  if (!S().isAdsReady) {
    LogWarning("[SDK] Ads is not ready. Call <ZelkoSDk.StartAdService> first.");
    return;
  }
  Runtime().ads.RequestRewarded();
}

// Control ends in one of three ways: ads not started (a warning), an ad ready (shown, with the
// outcome passed to the callbacks), or no ad ready (an error and a new load request). Only the
// middle path hands the callbacks on, so a caller hears nothing through onFailed in the other two.
void ZelkoSDK::ShowRewardAd(const std::string& placement, std::function<void()> onRewarded,
                            std::function<void(const std::string&)> onFailed) {
  if (!S().isAdsReady) {
    LogWarning("[SDK] Ads is not ready. Call <ZelkoSDk.StartAdService> first.");
    return;
  }
  auto& ads = Runtime().ads;
  if (ads.IsRewardedReady()) {
    // The reward is paid once, however the service reports it.
    auto paid = std::make_shared<bool>(false);
    ads.ShowRewarded(
        placement,
        [paid, onRewarded]() {
          // The flag sits behind a shared_ptr because std::function may be copied, and every copy
          // must see the same payment. It is set before onRewarded runs, so a repeated report
          // arriving during that callback is dropped as well.
          if (*paid) return;
          *paid = true;
          if (onRewarded) onRewarded();
        },
        [onFailed](const std::string& message) {
          if (onFailed) onFailed(message);
        });
    return;
  }
  LogError("RewardAd is not ready. Call <ZelkoSDk.LoadRewardAd> again.");
  // This only asks for an ad for a later attempt; the current placement is not shown when it
  // arrives.
  LoadRewardAd();
}

// ---------------------------------------------------------------- remote configuration

std::string ZelkoSDK::GetRemoteString(const std::string& key, const std::string& def) {
  auto& rt = Runtime();
  // The remote manager's value wins, then the table in the configuration, then the caller's
  // default.
  if (rt.remote.HasValue(key)) return rt.remote.GetString(key, def);
  // Before the manager has its defaults, the configuration's table still answers.
  auto& d = S().config.DefaultRemoteData;
  // Uses find because operator[] would insert an empty entry for an unknown key, and later lookups
  // would then return that instead of def.
  if (auto it = d.find(key); it != d.end()) return it->second;
  return def;
}

namespace {
// The caller's default stands for a missing value and for one that does not read as a number.
template <class T, class Parse>
T RemoteNumber(const std::string& key, T def, Parse parse) {
  // The empty default marks a missing key, so a key whose stored value is empty also yields def.
  const std::string text = ZelkoSDK::GetRemoteString(key, "");
  if (text.empty()) return def;
  try {
    // The standard parsers throw invalid_argument for text with no leading number and out_of_range
    // for one that does not fit; both derive from std::exception and end in def.
    return parse(text);
  } catch (const std::exception&) {
    return def;
  }
}
}  // namespace

// stoi stops at the first character that cannot belong to the number, so "12abc" gives 12 and
// "3.7" gives 3, while "abc" gives def.
int ZelkoSDK::GetRemoteInt(const std::string& key, int def) {
  return RemoteNumber(key, def, [](const std::string& t) { return std::stoi(t); });
}

long long ZelkoSDK::GetRemoteLong(const std::string& key, long long def) {
  return RemoteNumber(key, def, [](const std::string& t) { return std::stoll(t); });
}

// Exponent notation is accepted too, so "1e3" reads as 1000.
double ZelkoSDK::GetRemoteDouble(const std::string& key, double def) {
  return RemoteNumber(key, def, [](const std::string& t) { return std::stod(t); });
}

float ZelkoSDK::GetRemoteFloat(const std::string& key, float def) {
  return static_cast<float>(GetRemoteDouble(key, def));
}

// Only these exact spellings count; "TRUE" or "yes" falls through to def.
bool ZelkoSDK::GetRemoteBool(const std::string& key, bool def) {
  auto text = GetRemoteString(key, "");
  if (text == "true" || text == "True" || text == "1") return true;
  if (text == "false" || text == "False" || text == "0") return false;
  return def;
}

std::map<std::string, std::string> ZelkoSDK::GetRemoteAllValues() { return Runtime().remote.AllValues(); }
std::string ZelkoSDK::GetRemoteStaticValue(const std::string& key) { return Runtime().remote.StaticValue(key); }
void ZelkoSDK::FetchAllRemote(bool immediately) { Runtime().remote.FetchAll(immediately); }
void ZelkoSDK::RegisterRemoteConfig(const std::string& key, const std::string& defaultValue) {
  Runtime().remote.RegisterDefault(key, defaultValue);
}
// Keep the returned handle: UnRegisterOnValueChanged needs it together with the same key.
int ZelkoSDK::RegisterOnValueChanged(const std::string& key,
                                     std::function<void(const std::string&, const std::string&)> handler) {
  return Runtime().remote.AddListener(key, std::move(handler));
}
void ZelkoSDK::UnRegisterOnValueChanged(const std::string& key, int handle) {
  Runtime().remote.RemoveListener(key, handle);
}

// ---------------------------------------------------------------- identity and pages

std::string ZelkoSDK::UID() { return Runtime().identity.UserId(); }
std::string ZelkoSDK::UUID() { return Runtime().identity.UUID(); }
std::string ZelkoSDK::DeviceId() { return Runtime().identity.DeviceId(); }
bool ZelkoSDK::IsNewUser() { return Runtime().identity.IsNewUser(); }
std::string ZelkoSDK::SupportEmail() { return Runtime().settings.supportEmail; }
std::string ZelkoSDK::PrivacyUrl() { return Runtime().settings.privacyUrl; }
std::string ZelkoSDK::TermsUrl() { return Runtime().settings.termsUrl; }
std::string ZelkoSDK::StoreUrl() { return Runtime().settings.androidStore; }
std::string ZelkoSDK::CdnHost() { return Runtime().settings.cdnHost; }
std::string ZelkoSDK::AppBundleId() { return S().appBundleId; }
std::string ZelkoSDK::AppVersion() { return VIALYN_VERSION; }
int ZelkoSDK::AppVersionCode() { return 1; }
std::string ZelkoSDK::AppVersionString() { return AppVersion() + " (" + std::to_string(AppVersionCode()) + ")"; }

void ZelkoSDK::OpenURL(const std::string& url) { Runtime().web.Open(url, true, true, true); }

void ZelkoSDK::OpenPrivacyPage() {
  auto url = PrivacyUrl();
  if (url.empty()) return LogError("PrivacyUrl is null");
  OpenURL(url);
}

void ZelkoSDK::OpenTermsPage() {
  auto url = TermsUrl();
  if (url.empty()) return LogError("TermsUrl is null");
  OpenURL(url);
}

void ZelkoSDK::ShowRating() { Runtime().rating.Show(); }
void ZelkoSDK::SetEmailFeedback(const std::string& email, const std::string& subject, const std::string& body) {
  Runtime().rating.SetEmailFeedback(email, subject, body);
}

// Clearing the failure count here makes a fresh request start its back-off at one second; retries
// call SendPushRequest directly so that their count keeps growing.
void ZelkoSDK::SetPushNotificationEnabled(bool enabled) {
  S().pushFailures = 0;
  Instance().SendPushRequest(enabled);
}

void ZelkoSDK::SendPushRequest(bool enabled) {
  Runtime().deviceInfo.Request(
      enabled, 1,
      [enabled]() {
        S().pushFailures = 0;
        zelko::LogRaw(zelko::LogLevel::Info,
                      std::string("[SDK] --- Set Push Enabled: ") + (enabled ? "True" : "False") + " success");
      },
      [enabled]() {
        // Back off 1, 2, 4, 8 ... seconds and keep trying.
        int n = S().pushFailures++;
        // n is the count before the increment, so the first failure waits 2^0 = 1 second and the
        // fourth 2^3 = 8. The retry carries the same enabled value.
        Delay(static_cast<float>(std::ldexp(1.0, n)), [enabled]() { Instance().SendPushRequest(enabled); });
      });
}

// ---------------------------------------------------------------- crash reporting

void ZelkoSDK::CrashLog(const std::string& message) {
  // Messages that arrive before analytics is ready are dropped, not buffered; the exception and
  // custom key calls below follow the same rule.
  if (S().isAnalyticsReady) Runtime().crash.Log(message);
}
void ZelkoSDK::CrashException(const std::string& message) {
  if (S().isAnalyticsReady) Runtime().crash.Exception(message);
}
void ZelkoSDK::CrashException(const std::exception& e) { CrashException(std::string(e.what())); }
void ZelkoSDK::CrashCustomKeys(const std::string& key, const std::string& value) {
  if (S().isAnalyticsReady) Runtime().crash.CustomKey(key, value);
}
// The Report calls go through analytics without checking isAnalyticsReady here; the flag is false
// for a plain message and true for an exception.
void ZelkoSDK::Report(const std::string& message) { Runtime().analytics.CrashLog(message, false); }
void ZelkoSDK::ReportException(const std::string& message) { Runtime().analytics.CrashLog(message, true); }
void ZelkoSDK::ReportException(const std::exception& e) { Runtime().analytics.CrashLog(e.what(), true); }
// Writes to the log only; nothing is passed to the crash or analytics services.
void ZelkoSDK::LogException(const std::exception& e) { LogError(std::string("Exception: ") + e.what()); }
void ZelkoSDK::LogException(const std::string& message) {
  // Wrapping the text in a runtime_error reuses the overload above, so "x" is logged with the text
  // "Exception: [Zelko] x".
  LogException(std::runtime_error("[Zelko] " + message));
}
