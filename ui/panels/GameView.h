#pragma once
// The in-game screen over the board: level number and mode caption, the instruction text, the
// helps with their counts, the coin counter, the fortune-wheel button and the theme and calendar
// shortcuts. It starts the first level when it is created and follows the level controller's events.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "state/GameEnums.h"
#include "ui/BasePanel.h"

namespace eng {
class Button;
class Text;
class Image;
}  // namespace eng
class BoosterButtons;
class LuckyCoinReward;
class CoinArea;
class UIAdsHint;
class DeadEndNotice;
class BoardFit;

class GameView : public BasePanel {
 public:
  static constexpr float default_ratio = 1.7777778f;
  static constexpr const char* WheelTimerId = "ResetCalculagraphWheel";
  static constexpr float WheelIdleTime = 60.f;

  GameView();
  ~GameView() override;

  EUILayer Layer() const override { return EUILayer::Normal; }
  void OnCreate() override;
  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;
  void OnDestroy() override;
  void FixedUpdate(float dt) override;
  // The back key is the home button: the quit prompt outside the normal mode, nothing while balls move.
  bool OnBackKey() override;

  // ---- the buttons ----
  void OnSettingBtnClick();
  void OnUndoBtnClick();
  void OnAddTubeBtnClick();
  void OnResetBtnClick();
  void OnSkipBtnClick();
  void OnDailyChallengeBtnClk();
  void OnFortuneWheelClick();
  void OnThemeBtnClick();
  // A tap on one of the screen's buttons: the hint and the wheel's idle timer hear of it.
  void OnButtonClick(const std::string& posName);

  // ---- the controller's events ----
  void OnGameStart();
  void RefreshGameDesc(std::string text);
  void ChangeGuideTextShow(int level);
  void OnChangeBackgroundImg();
  void RefreshFortuneWheel();
  void DoWheelHintAni();
  void ResetCalculagraphWheel();
  void DoLuckyCoinAni(eng::Vec3 position);
  void ChangeUIShow();
  void ChangeUIShowByScreenSize();

  const BoosterButtons& Boosters() const { return *_boosters; }
  bool ShowsOldUI() const { return _showOldUI; }
  bool WideLayout() const { return _wide; }
  float ScreenRatio() const { return screen_ratio; }

 private:
  void Subscribe();
  void ApplyBoosterState();
  void OnAddButtonChanged(bool interactable);
  void PlaceButtons();
  bool Moving() const;
  bool VariantOne() const;

  std::unique_ptr<BoosterButtons> _boosters;
  std::unique_ptr<LuckyCoinReward> _luckyCoin;
  std::unique_ptr<DeadEndNotice> _deadEnd;
  eng::Node* SettingBtn = nullptr;
  eng::Image* SettingImg = nullptr;  // home in the normal mode, back in the others
  eng::Node* UndoParent = nullptr;
  eng::Button* UndoBtn = nullptr;
  eng::Text* UndoTex = nullptr;
  eng::Node* _undoBadge = nullptr;
  eng::Node* _undoAdIcon = nullptr;
  eng::Node* UndoAdBtn = nullptr;
  eng::Button* AddTubeBtn = nullptr;
  eng::Node* _freeCount = nullptr;
  eng::Text* _freeCountTex = nullptr;
  eng::Node* _addTubeAdImg = nullptr;
  eng::Node* _adTubeImg = nullptr;
  eng::Node* ResetBtn = nullptr;
  eng::Node* SkipBtn = nullptr;
  eng::Text* LevelTex = nullptr;
  eng::Node* SpecLevelObj = nullptr;
  eng::Text* _specifiedTex = nullptr;
  eng::Text* GameDescTex = nullptr;
  eng::Node* _themeBtn = nullptr;
  eng::Node* _dailyChallengeBtn = nullptr;
  CoinArea* _coinArea = nullptr;
  eng::Node* _fortuneButton = nullptr;
  eng::Image* _fortuneHint = nullptr;
  eng::Text* _fortuneText = nullptr;
  eng::Node* _wheelTransform = nullptr;
  eng::Node* _pointerTransform = nullptr;
  eng::Node* _addHintRect = nullptr;
  UIAdsHint* _adsHint = nullptr;
  BoardFit* _boardFit = nullptr;
  bool isUndoZero = false;
  float screen_ratio = 0.f;
  E_GameMode _gameMode = E_GameMode::None;
  bool _showOldUI = false;
  bool _wide = false;
  bool _subscribed = false;
};
