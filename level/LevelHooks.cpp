/*
 * Sends each request of the level layer to the hook plugged in for it, or else to the log, the key
 * itself or ZelkoSDK. The hook is tested on every call, so one plugged in late takes effect at
 * once.
 */
#include "level/LevelHooks.h"

#include "engine/Log.h"
#include "sdk/ZelkoSDK.h"

void LevelHooks::ShowToast(const std::string& key) {
  if (Toast) Toast(key);
  else eng::Log::Info("toast: " + key);
}

std::string LevelHooks::Text(const std::string& key) { return Localize ? Localize(key) : key; }

bool LevelHooks::RewardAdReady() { return IsRewardAdReady ? IsRewardAdReady() : ZelkoSDK::IsRewardAdReady(); }

void LevelHooks::ShowAd(const std::string& placement, std::function<void()> onRewarded) {
  // Holds its own copy of the placement, because the ad may report back after ShowAd has returned.
  auto failed = [placement](const std::string& why) { eng::Log::Info("reward ad " + placement + " not paid: " + why); };
  if (ShowRewardAd) ShowRewardAd(placement, std::move(onRewarded), failed);
  else ZelkoSDK::ShowRewardAd(placement, std::move(onRewarded), failed);
}

void LevelHooks::ResetForTests() {
  Toast = nullptr;
  Localize = nullptr;
  OpenBuyBooster = nullptr;
  OpenFailedView = nullptr;
  GuideHand = nullptr;
  FullEffect = nullptr;
  IsRewardAdReady = nullptr;
  ShowRewardAd = nullptr;
}
