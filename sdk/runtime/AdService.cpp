/*
 * Simulates a rewarded ad's life with flags and timers that Step advances. Start leads to
 * initialisation, a request to a loaded ad, and a show uses that ad up until Close ends it. With
 * autoLoad set, initialisation, a failed show and a close each request the next ad.
 */
#include "sdk/runtime/AdService.h"

#include <algorithm>

#include "sdk/ZelkoLog.h"

namespace zelko {

bool ParseAdsMode(const std::string& word, AdsMode& out) {
  // An unknown word leaves out unchanged.
  if (word == "ready") out = AdsMode::Ready;
  else if (word == "none") out = AdsMode::None;
  else if (word == "fail") out = AdsMode::Fail;
  else return false;
  return true;
}

void AdService::Start(const AdInitOptions& options, std::function<void()> onComplete) {
  // A repeated Start is ignored, keeping the first options and callback.
  if (starting_ || initialised_) return;
  options_ = options;
  starting_ = true;
  initTimer_ = 0;
  onComplete_ = std::move(onComplete);
}

void AdService::RequestRewarded() {
  if (!initialised_ || loaded_ || loading_ || showing_) return;
  loading_ = true;
  loadTimer_ = 0;
}

float AdService::CountdownLeft() const { return showing_ ? std::max(0.f, kSkipCountdown - elapsed_) : 0.f; }

void AdService::ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                             std::function<void(const std::string&)> onFailed) {
  if (!loaded_ || showing_) {
    if (onFailed) onFailed("no rewarded ad loaded");
    return;
  }
  // Cleared before the outcome is known, since RequestRewarded refuses while an ad is loaded.
  loaded_ = false;
  if (mode_ == AdsMode::Fail) {
    LogWarning("house ad failed to show: " + placement);
    if (onFailed) onFailed("house ad failed to show");
    if (options_.autoLoad) RequestRewarded();
    return;
  }
  ++shows_;
  showing_ = true;
  elapsed_ = 0;
  placement_ = placement;
  onRewarded_ = std::move(onRewarded);
  if (onShowChanged) onShowChanged(true);
  OnRewardedDisplayed.Invoke();
  OnRewardedRevenue.Invoke(revenue_);
}

bool AdService::Skip() {
  if (!CanSkip()) return false;
  Close(false);
  return true;
}

void AdService::Close(bool rewarded) {
  showing_ = false;
  // The state is reset before any callback runs, so a reward handler can already request the next
  // ad.
  auto reward = std::move(onRewarded_);
  onRewarded_ = nullptr;
  if (onShowChanged) onShowChanged(false);
  if (rewarded && reward) reward();
  if (options_.autoLoad) RequestRewarded();
}

void AdService::Step(float dt) {
  if (starting_) {
    initTimer_ += dt;
    if (initTimer_ >= kInitTime) {
      starting_ = false;
      initialised_ = true;
      if (options_.autoLoad) RequestRewarded();
      if (auto done = std::move(onComplete_)) done();
      OnSdkInitialized.Invoke();
    }
    // Loading time starts counting on the next step.
    return;
  }
  if (paused_) return;  // a paused application neither loads nor plays ads
  if (loading_) {
    loadTimer_ += dt;
    if (loadTimer_ >= kLoadDelay) {
      loading_ = false;
      // In None mode the load ends without an ad and is not retried here.
      loaded_ = mode_ != AdsMode::None;
    }
  }
  if (showing_) {
    elapsed_ += dt;
    if (elapsed_ >= kAdLength) Close(true);
  }
}

}  // namespace zelko
