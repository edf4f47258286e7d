#pragma once
// The lesser parts of the local service runtime: the settings asset, the web-page opener, the
// ad-keyword and A/B-test managers, the rating component, the device-information upload and the
// social service. Each keeps what the facade hands it so checks can read it back.
#include <functional>
#include <string>
#include <vector>

namespace zelko {

struct SettingsAsset {
  std::string bundleId, socialAppId, supportEmail, privacyUrl, termsUrl, androidStore, iosStore, cdnHost;
  bool useUuid = false;
  int levelEndSuccessNum = 50;
  std::string androidToken, iosToken;
  std::vector<std::string> eventTokens;

  void UpdateAppSettings(const std::string& bundle, const std::string& social, const std::string& email,
                         const std::string& privacy, const std::string& terms, const std::string& android,
                         const std::string& ios, bool uuid, const std::string& cdn);
  void UpdateAttribution(const std::string& android, const std::string& ios, const std::vector<std::string>& events);
};

class WebPageOpener {
 public:
  // Opens the page in the system browser; headless runs only record it.
  void Open(const std::string& url, bool toolbar, bool waitUntilReady, bool fadeIn);
  void SetHeadless(bool headless) { headless_ = headless; }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  bool headless_ = false;
  std::vector<std::string> opened_;
};

struct KeywordManager {
  bool installed = false;
  int successLevel = 0;
  void Install(int level) {
    installed = true;
    successLevel = level;
  }
};

struct ABTestManager {
  bool initialised = false;
  void Initialise() { initialised = true; }
};

struct RatingComponent {
  int shows = 0;
  std::string email, subject, body;
  void Show() { ++shows; }
  void SetEmailFeedback(const std::string& e, const std::string& s, const std::string& b) {
    email = e;
    subject = s;
    body = b;
  }
};

// The device-information upload. The local service answers on the next step; a test can make it fail.
class DeviceInfoUploader {
 public:
  void Request(bool pushEnabled, int retries, std::function<void()> onSuccess, std::function<void()> onFailure);
  void SetFailing(bool failing) { failing_ = failing; }
  void Step();
  int Requests() const { return requests_; }
  bool LastPushFlag() const { return lastPush_; }

 private:
  bool failing_ = false;
  bool lastPush_ = false;
  int requests_ = 0;
  std::function<void()> pendingOk_, pendingFail_;
};

struct SocialService {
  bool started = false;
  void Start() { started = true; }
};

}  // namespace zelko
