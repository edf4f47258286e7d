#pragma once
// The special-level offer, brought up by the pop-up queue: play the special level now, or skip it
// and let the queue go on.
#include "ui/BasePanel.h"

class SpecifiedView : public BasePanel {
 public:
  static constexpr int Weight = 60;
  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  bool OnBackKey() override;

 private:
  void OnEnterClick();
  void OnSkipClick();
  eng::Node* _enterNode = nullptr;
  eng::Node* _skipNode = nullptr;
};
