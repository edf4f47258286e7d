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
  void LateUpdate(float dt) override;

 private:
  void BecameActive();
  void OnPlayClick();
  void OnSettingClick();
  void OnThemeClick();
  void ShowThemeHand(bool show);
  void RefreshCoins();
  // The title card keeps to the top and the level and Play to the bottom; the illustration takes the
  // room between them, smaller on short screens.
  void FitShowcase();

  eng::Text* _levelTex = nullptr;
  eng::Text* _coinTex = nullptr;
  eng::Node* _themeHandObj = nullptr;
  eng::Node* _logo = nullptr;
  eng::Node* _showcaseNode = nullptr;
  std::unique_ptr<MainShowcase> _showcase;
};
