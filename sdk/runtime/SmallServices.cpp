/*
 * Keeps the settings handed over, records and opens web pages, and answers device-information
 * uploads. An upload request only parks its callbacks; the next step takes them and calls at most
 * one, so nothing is answered inside the request itself. The three classes share no state.
 */
#include "sdk/runtime/SmallServices.h"

#include "engine/Device.h"
#include "sdk/ZelkoLog.h"

namespace zelko {

void SettingsAsset::UpdateAppSettings(const std::string& bundle, const std::string& social, const std::string& email,
                                      const std::string& privacy, const std::string& terms,
                                      const std::string& android, const std::string& ios, bool uuid,
                                      const std::string& cdn) {
  bundleId = bundle;
  socialAppId = social;
  supportEmail = email;
  privacyUrl = privacy;
  termsUrl = terms;
  androidStore = android;
  iosStore = ios;
  useUuid = uuid;
  cdnHost = cdn;
}

void SettingsAsset::UpdateAttribution(const std::string& android, const std::string& ios,
                                      const std::vector<std::string>& events) {
  androidToken = android;
  iosToken = ios;
  eventTokens = events;
}

void WebPageOpener::Open(const std::string& url, bool toolbar, bool waitUntilReady, bool fadeIn) {
  (void)toolbar;
  (void)waitUntilReady;
  (void)fadeIn;
  // Recorded before the headless check, so headless runs list the page too.
  opened_.push_back(url);
  LogInfo("--- Open page: " + url);
  if (headless_) return;
  if (!eng::Device::OpenUrl(url)) LogWarning("--- Open page failed: " + url);
}

void DeviceInfoUploader::Request(bool pushEnabled, int retries, std::function<void()> onSuccess,
                                 std::function<void()> onFailure) {
  (void)retries;
  ++requests_;
  lastPush_ = pushEnabled;
  pendingOk_ = std::move(onSuccess);
  pendingFail_ = std::move(onFailure);
}

void DeviceInfoUploader::Step() {
  if (!pendingOk_ && !pendingFail_) return;
  // Taken out before the call, so a request made inside a callback stays pending for the following
  // step.
  auto ok = std::move(pendingOk_);
  auto fail = std::move(pendingFail_);
  // A moved-from std::function is left in an unspecified state; null lets the next step return
  // early.
  pendingOk_ = nullptr;
  pendingFail_ = nullptr;
  // Read now, so a change after the request still decides its outcome.
  if (failing_) {
    if (fail) fail();
  } else if (ok) {
    ok();
  }
}

}  // namespace zelko
