#pragma once
// The main screen, bottom of the screen stack: level indicator, play, settings, the theme button
// with its pointing-hand hint, the coin counter, and the fortune wheel offered once per raised hint.
#include <memory>

#include "ui/BasePanel.h"
#include "ui/panels/MainShowcase.h"

namespace eng {
class Text;
}

class MainView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Normal; }
  void OnCreate() override;
  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;
  // The back key on the main screen leaves the game (everything is saved on the way out).
  bool OnBackKey() override;

 private:
  void BecameActive();
  void OnPlayClick();
  void OnSettingClick();
  void OnThemeClick();
  void ShowThemeHand(bool show);
  void RefreshCoins();

  eng::Text* _levelTex = nullptr;
  eng::Text* _coinTex = nullptr;
  eng::Node* _themeHandObj = nullptr;
  std::unique_ptr<MainShowcase> _showcase;
};
