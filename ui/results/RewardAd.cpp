/*
 * Turns a readiness check into two paths: the advertisement opens and reports later through the
 * callbacks, or the refusal runs at once and neither callback is called.
 */
#include "ui/results/RewardAd.h"

#include "analytics/BallAnalytics.h"
#include "sdk/ZelkoSDK.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"

namespace RewardAd {

void NotReady(const std::string& placement) {
  UIMgr::Get().ShowToast(LocalizedText::Lookup("AdsNotReady"));
  BallAnalytics::OnRadsNotReady(placement);
}

bool Show(const std::string& placement, std::function<void()> onRewarded, std::function<void()> onFailed) {
  if (!ZelkoSDK::IsRewardAdReady()) {
    NotReady(placement);
    return false;
  }
  // The failure text is dropped, and an empty onFailed is allowed.
  ZelkoSDK::ShowRewardAd(placement, std::move(onRewarded), [onFailed = std::move(onFailed)](const std::string&) {
    if (onFailed) onFailed();
  });
  return true;
}

}  // namespace RewardAd
