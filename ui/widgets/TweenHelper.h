#pragma once
// Shared animations of the screens.
#include <functional>

#include "engine/Math.h"
#include "engine/Node.h"
#include "ui/EUIPanel.h"

namespace eng {
class Text;
}

class TweenHelper {
 public:
  // The coins of a reward fly from the middle of `parent` to the coin icon: they burst outwards
  // (after 0.1 s, for 0.8 s), then one every 0.04 s flies to `coinIcon` in 0.5 s; when the first lands
  // the coin text counts from startCoins to endCoins in 0.8 s and "on_change_coins" is raised once
  // with the difference; 0.5 s after the last has left, the coins go and `done` is called.
  static void CollectCoinAni(EUILayer layer, int startCoins, int endCoins, eng::Node* parent, eng::Text* coinText,
                             eng::Node* coinIcon, std::function<void()> done);
  // The same with only the first `count` coins, starting from a point given in world (canvas) units.
  static void CollectCoinAni(EUILayer layer, int startCoins, int endCoins, eng::Node* parent, eng::Text* coinText,
                             eng::Node* coinIcon, std::function<void()> done, int count, eng::Vec3 startPosition);
  // The coin group's template (a holder whose children are the coin pictures).
  static constexpr const char* kCoinGroup = "ui/prefabs/CoinFly";
};
