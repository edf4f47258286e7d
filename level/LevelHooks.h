#pragma once
// What the level layer asks of the layers above it (screens, texts, themes). The level sits below
// them, so they plug in here when they come up; until then each hook has a plain fallback.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "level/BoosterType.h"

namespace eng {
class Node;
}

struct LevelHooks {
  // A one-line toast by localization key ("70070", "AdsNotReady"); logged when unset.
  static inline std::function<void(const std::string& key)> Toast;
  // The text of a localization key in the current language; the key itself when unset.
  static inline std::function<std::string(const std::string& key)> Localize;
  // Opens the booster pop-up selling `type`, showing `count` as what a purchase grants.
  static inline std::function<void(BoosterType type, int count)> OpenBuyBooster;
  // Opens the failure panel of a lost bomb level; when unset the loss is logged and the board
  // simply takes no more taps.
  static inline std::function<void()> OpenFailedView;
  // The guide's pointing hand under parent, its fingertip on the node's position; shapes when unset.
  static inline std::function<eng::Node*(eng::Node* parent)> GuideHand;
  // Builds a tube-complete effect at a world position under parent; a plain burst when unset.
  static inline std::function<eng::Node*(eng::Node* parent, eng::Vec3 pos)> FullEffect;

  // Rewarded advertisements; the facade when unset.
  static inline std::function<bool()> IsRewardAdReady;
  static inline std::function<void(const std::string& placement, std::function<void()> onRewarded,
                                   std::function<void(const std::string&)> onFailed)>
      ShowRewardAd;

  // Fallback-aware callers.
  static void ShowToast(const std::string& key);
  static std::string Text(const std::string& key);
  static bool RewardAdReady();
  static void ShowAd(const std::string& placement, std::function<void()> onRewarded);
  // Every hook back to unset (tests).
  static void ResetForTests();
};
