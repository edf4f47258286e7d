#pragma once
// Tells the player they can afford an expensive theme and offers to open the theme screen on it.
#include "ui/BasePanel.h"

class ThemeHintView : public BasePanel {
 public:
  static constexpr int QueueWeight = 0;

  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  // Later, so the queue goes on.
  bool OnBackKey() override;

 private:
  void OnAccept();
  void OnLater();
  eng::Node* _later = nullptr;
};
