#pragma once
// The local rewarded-ad service (rewarded-only). A house ad is loaded a moment after start and after
// each show; showing puts it on screen for a few seconds, skippable once its countdown has run out,
// and pays the reward only when watched to the end. The mode decides the outcome:
// Ready (ads load and show), None (no ad ever loads), Fail (ads load but showing fails).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Multicast.h"

namespace zelko {

enum class AdsMode { Ready, None, Fail };

// "ready", "none" or "fail"; false for any other word.
bool ParseAdsMode(const std::string& word, AdsMode& out);

struct AdInitOptions {
  bool rewardedOnly = true;
  bool autoLoad = true;
  bool debug = false;
};

class AdService {
 public:
  static constexpr float kInitTime = 0.2f;     // seconds until the service reports it is ready
  static constexpr float kLoadDelay = 0.5f;    // seconds from a load request to a loaded ad
  static constexpr float kAdLength = 5.f;      // seconds a house ad runs
  static constexpr float kSkipCountdown = 3.f; // seconds before the skip button appears

  void SetMode(AdsMode mode) { mode_ = mode; }
  AdsMode Mode() const { return mode_; }

  void Start(const AdInitOptions& options, std::function<void()> onComplete);
  bool IsInitialised() const { return initialised_; }
  bool IsRewardedReady() const { return loaded_; }
  bool IsLoading() const { return loading_; }
  void RequestRewarded();
  void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                    std::function<void(const std::string&)> onFailed);
  void OnPause(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

  void Step(float dt);

  // The house ad on screen.
  bool IsShowing() const { return showing_; }
  const std::string& Placement() const { return placement_; }
  float Elapsed() const { return elapsed_; }
  float CountdownLeft() const;  // seconds until skipping is allowed
  bool CanSkip() const { return showing_ && elapsed_ >= kSkipCountdown; }
  // Closes the ad before its end: no reward. Refused (false) while the countdown runs.
  bool Skip();
  // Called whenever an ad appears or goes away, for the overlay that draws it.
  std::function<void(bool showing)> onShowChanged;

  int ShowCount() const { return shows_; }

  // The mediation SDK's notifications. A rewarded ad put on screen raises a display and then its
  // impression's revenue (in the SDK's currency units; nothing when the SDK gave no information).
  // The house ad earns a fixed value per display, settable for tests.
  Multicast<> OnSdkInitialized;
  Multicast<> OnRewardedDisplayed;
  Multicast<std::optional<double>> OnRewardedRevenue;
  static constexpr double kHouseAdRevenue = 0.04;
  void SetRevenuePerDisplay(std::optional<double> revenue) { revenue_ = revenue; }

  // The shared targeting keywords ("key:value" texts) sent with every ad request.
  void ClearTargetingKeywords() { keywords_.clear(); }
  void AddTargetingKeyword(const std::string& keyword) { keywords_.push_back(keyword); }
  const std::vector<std::string>& TargetingKeywords() const { return keywords_; }

 private:
  void Close(bool rewarded);
  AdsMode mode_ = AdsMode::Ready;
  AdInitOptions options_;
  bool starting_ = false, initialised_ = false;
  float initTimer_ = 0;
  std::function<void()> onComplete_;
  bool loading_ = false, loaded_ = false;
  float loadTimer_ = 0;
  bool paused_ = false;
  bool showing_ = false;
  float elapsed_ = 0;
  std::string placement_;
  std::function<void()> onRewarded_;
  int shows_ = 0;
  std::optional<double> revenue_ = kHouseAdRevenue;
  std::vector<std::string> keywords_;
};

}  // namespace zelko
