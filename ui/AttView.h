#pragma once
// The tracking-consent explanation pop-up; its one button closes it.
#include "ui/BasePanel.h"

class AttView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Tip; }
  void OnCreate() override;
};
