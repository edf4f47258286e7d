#pragma once
// The blocking loading overlay, shown and hidden as a whole (UIMgr::BeginLoading / EndLoading).
#include "ui/BasePanel.h"

class LoadingView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Tip; }
};
