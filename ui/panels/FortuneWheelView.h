#pragma once
// The fortune wheel's panel: draws the day's state of the wheel (FortuneWheel), plays the pop-in,
// the turn and the claim animations with their timings, and runs the countdown to the next midnight.
#include "ui/BasePanel.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

class FortuneWheelView : public BasePanel {
 public:
  static constexpr const char* TimerId = "FortuneWheelView";

  EUILayer Layer() const override { return EUILayer::Mask; }
  void OnCreate() override;
  void OnEnter() override;
  void OnExit() override;
  // As the close button: refused while the wheel turns.
  bool OnBackKey() override;

 private:
  void PopIn();
  void Redraw();
  void RefreshTimer();
  void RefreshCoins();
  void OnMain();
  void OnClose();
  void Turn(int sector);
  void Claim(int sector);
  void ClaimCoins(int sector);
  void ClaimBooster(int sector);
  void FadeWheel(float alpha, float seconds);

  eng::Node* _box = nullptr;
  eng::Node* _wheel = nullptr;
  eng::Node* _mainBtn = nullptr;
  eng::Node* _closeBtn = nullptr;
  eng::Node* _coinArea = nullptr;
  eng::Node* _adMark = nullptr;
  eng::Node* _bottom = nullptr;
  eng::Node* _coinPanel = nullptr;
  eng::Node* _rewardItem = nullptr;
  eng::CanvasGroup* _wheelGroup = nullptr;
  eng::CanvasGroup* _pointerGroup = nullptr;
  eng::Text* _mainLabel = nullptr;
  eng::Text* _timerText = nullptr;
  eng::Text* _bottomText = nullptr;
  eng::Text* _coinText = nullptr;
  eng::Text* _amountText = nullptr;
  eng::Text* _rewardCount = nullptr;
};
