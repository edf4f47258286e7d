#pragma once
// Keeps its rectangle on the device's safe area (clear of notches and rounded corners), refitted
// whenever the safe area or the screen size changes.
#include "engine/Node.h"
#include "engine/RectTransform.h"

class CheckSafeArea : public eng::Component {
 public:
  void Update(float dt) override;
  // Anchors for a safe area (pixels, y down) on a screen of that size.
  static void AnchorsFor(eng::RectF safe, eng::Vec2 screen, eng::Vec2& min, eng::Vec2& max);

 private:
  void Apply(eng::RectF safe);
  eng::RectF LastSafeArea{};
  eng::Vec2 _screenSize{};
  bool Init = false;
};
