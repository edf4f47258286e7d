#pragma once
// The one pattern every advertisement reward follows: ask whether one is ready; if so show it and
// grant only when it pays out; if not, the "AdsNotReady" toast and the not-ready report.
#include <functional>
#include <string>

namespace RewardAd {

// True when the advertisement was shown (its outcome arrives later through the callbacks).
bool Show(const std::string& placement, std::function<void()> onRewarded,
          std::function<void()> onFailed = nullptr);
// Just the refusal: toast and report.
void NotReady(const std::string& placement);

}  // namespace RewardAd
