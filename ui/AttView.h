#pragma once
// The tracking-consent explanation screen; its one button goes back.
#include "ui/BasePanel.h"

class AttView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Tip; }
  void OnCreate() override;
};
