#pragma once
// The guide hand's tapping: a press towards the screen and back, over and over, while it shows.
#include "engine/Node.h"
#include "engine/tween/Tween.h"

class GuideHandMotion : public eng::Component {
 public:
  static constexpr float TapSeconds = 0.45f;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Tween tap_;
};
