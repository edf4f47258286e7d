#pragma once
// The pop-up that offers coins for watching a rewarded advertisement, opened by the theme screen
// when a theme costs more than the player has. Parameters: [theme type, theme index]. While the
// offer cools down the watch button shows the time left instead of the reward.
#include "state/GameEnums.h"
#include "ui/BasePanel.h"

namespace eng {
class Text;
}

class ADCoinsView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Mask; }
  void OnCreate() override;
  void OnEnter() override;
  void OnExit() override;

  // "{0:00}:{1:00}" of whole minutes and the seconds left over.
  static std::string TimeText(int seconds);

 private:
  void RefreshTimer(int seconds);
  void OnWatchBtnClick();

  ThemeType _themeType = ThemeType::Conduit;
  int _themeIndex = 0;
  bool _listening = false;
  eng::Text* _rewardTex = nullptr;
  eng::Text* _timerTex = nullptr;
  eng::Node* _reward = nullptr;
  eng::Node* _timer = nullptr;
};
