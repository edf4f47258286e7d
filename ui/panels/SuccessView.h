#pragma once
// The level-success pop-up: celebration, the level-coins bar (which may lead on to the level-coins
// reward), the theme-unlock progress and the rating check; Next goes on to the next normal level.
#include <string>

#include "ui/BasePanel.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class SuccessView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
  void Update(float dt) override;
  // Closing the panel alone would leave a won board that takes no taps: back means Next, once Next
  // has come in.
  bool OnBackKey() override;

  bool ShowsCoinBar() const { return addCoinProgress; }
  bool BarFilled() const { return showCoinView; }
  const std::string& TitleKey() const { return _titleKey; }
  static constexpr float repeatingTime = 2.f;

 private:
  struct ThemeRow {
    eng::Node* root = nullptr;
    eng::Image* fill = nullptr;
    eng::Text* progress = nullptr;
    eng::Text* desc = nullptr;
    eng::Image* thumb = nullptr;
    int unlockLevel = 0;
    int previousLevel = 0;
  };
  void SetUpCoinBar();
  void SetUpThemeProgress();
  void FillThemeRow(ThemeRow& row, const std::string& themeId, int unlockLevel, int previousLevel);
  void AnimateThemeRows();
  void AnimateCoinBar();
  void AfterThemeAnimation();
  void RatingCheck();
  void OnNextClick();
  void SetNextClickable(bool on);

  eng::Node* _content = nullptr;
  eng::Node* _coinBar = nullptr;
  eng::Image* _barFill = nullptr;
  eng::Text* _barTex = nullptr;
  eng::Node* _barCoin = nullptr;
  eng::Node* _flyCoin = nullptr;
  eng::Image* _titleImg = nullptr;
  eng::Node* _titleTexNode = nullptr;
  eng::Text* _titleTex = nullptr;
  eng::Node* _effects = nullptr;
  eng::Node* _nextNode = nullptr;
  eng::Button* _nextBtn = nullptr;
  ThemeRow _rows[2];
  bool _themeOffered = false;
  bool addCoinProgress = false;
  bool showCoinView = false;
  std::string _titleKey;
  float curTime = 0.f;
  bool isOpenEffect = false;
  bool effectVibration = false;
};
