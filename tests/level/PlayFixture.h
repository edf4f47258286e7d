#pragma once
// The level controller with the helps and special rules: a fresh player, fake rewarded ads and the
// screen hooks recorded, remote settings set per test.
#include <string>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "analytics/BallAnalytics.h"
#include "level/BoosterType.h"
#include "level/LevelHooks.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"

class PlayFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    Remote("luckycoins_config", R"({"enable":false})");  // no random coin unless a test asks for one
    LevelHooks::Toast = [this](const std::string& key) { toasts.push_back(key); };
    LevelHooks::OpenBuyBooster = [this](BoosterType type, int count) { boosterPopups.emplace_back(type, count); };
    LevelHooks::IsRewardAdReady = [this] { return adReady; };
    LevelHooks::ShowRewardAd = [this](const std::string& placement, std::function<void()> onRewarded,
                                      std::function<void(const std::string&)>) {
      adsShown.push_back(placement);
      if (onRewarded) onRewarded();
    };
  }

  // A player on the first start: undo charges, the new-player extra tubes and free uses.
  static void FreshPlayer() { GData::Instance().InitLocalData(true); }
  static void Remote(const std::string& key, const std::string& json) {
    ZelkoSDK::Runtime().remote.SetOverride(key, json);
  }
  // Pours from a into b and waits until it has landed.
  void Pour(int a, int b) {
    Tap(a);
    Tap(b);
    Run(0.8);
  }

  bool adReady = true;
  std::vector<std::string> toasts;
  std::vector<std::string> adsShown;
  std::vector<std::pair<BoosterType, int>> boosterPopups;
};
