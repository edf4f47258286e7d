#pragma once
// A tube's tap receiver: a 2D box standing on the tube's bottom, as wide and high as its body.
// Presses while more than one finger touches the screen are dropped.
#include "board/BaseClick.h"

namespace eng {
class BoxCollider2D;
}

class BoxClick : public BaseClick {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Enable() override { SetEnable(true); }
  void Disable() override { SetEnable(false); }
  void OnUpdateSize(eng::Vec2 size) override;
  void SetEnable(bool value) override;

  eng::BoxCollider2D* Box();
  // The press path, also reached by scripts through the collider.
  void OnPress();

 private:
  eng::BoxCollider2D* box_ = nullptr;
  int listener_ = 0;
};
