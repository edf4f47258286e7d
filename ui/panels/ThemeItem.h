#pragma once
// One entry of the theme screen's lists: the theme's picture, and by its state the in-use marker,
// the price to buy it, the claim-by-advertisement button, the button applying an owned theme or the
// level that unlocks it.
#include <functional>

#include "engine/Node.h"

class ThemeElement;

struct ThemeItemActions {
  std::function<void(ThemeElement&)> onPress;  // the entry itself
  std::function<void(ThemeElement&)> onBuy;
  std::function<void(ThemeElement&)> onClaim;
};

class ThemeItem {
 public:
  ThemeItem(eng::Node* entry, ThemeElement& element, const ThemeItemActions& actions);

  ThemeElement& Element() const { return _element; }
  eng::Node* Node() const { return _node; }
  // The parts shown for the theme's state (scale 1 shown, 0 hidden).
  void RefreshDisplay();

 private:
  void ShowPicture();

  eng::Node* _node;
  ThemeElement& _element;
};
