#pragma once
// The level-coins reward: a pointer swings over the multiplier bands; Claim stops it and pays 40
// coins times the multiplier after a rewarded advertisement, Continue pays 40 coins without one.
// Either way the next normal level follows.
#include "ui/BasePanel.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class LevelCoinsView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  void OnExit() override;
  void Update(float dt) override;
  // Back takes the plain reward and goes on, as Continue does.
  bool OnBackKey() override;

  int Multiple() const { return multiple; }
  float PointerX() const { return _pointerX; }
  bool Busy() const { return busyTime > 0.f; }

 private:
  void OnClaim();
  void OnContinue();
  void SetMultiple(int m);
  void StopPointer() { _pointerRunning = false; }
  void StopPulse();
  void RewardAnimation(int m, std::function<void()> then);
  void Collect(int m);

  eng::Node* _pointer = nullptr;
  eng::Node* _reward = nullptr;
  eng::Text* _rewardTex = nullptr;
  eng::Text* _claimTex = nullptr;
  eng::Text* _titleTex = nullptr;
  eng::Text* _coinTex = nullptr;
  eng::Node* _claimNode = nullptr;
  eng::Node* _continueNode = nullptr;
  int multiple = 1;
  float busyTime = 0.f;
  bool coinsNumberChangeAble = true;
  bool _pointerRunning = false;
  double _pointerTime = 0.0;
  float _pointerX = -390.f;
};
