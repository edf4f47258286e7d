#pragma once
// Confirms leaving a special or daily level from the game screen: the level is given up and the
// player goes on with the normal level reached.
#include "ui/BasePanel.h"

class QuitView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  static void Confirm();
};
