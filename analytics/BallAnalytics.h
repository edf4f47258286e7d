#pragma once
// The game's analytics vocabulary: one operation per reportable happening. Each builds its
// parameters and hands them to the SDK facade; callers never build event names or keys themselves.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "state/GameEnums.h"

class BallAnalytics {
 public:
  // ---- ad revenue milestones (sent by ADRevenueData) ----
  static constexpr const char* kAdRev01 = "ad_rev_01";
  static constexpr const char* kAdRev02 = "ad_rev_02";
  static constexpr const char* kAdRev05 = "ad_rev_05";
  static constexpr const char* kRads5Times = "rads_5_times";
  static constexpr const char* kRads10Times = "rads_10_times";

  // ---- level naming by the current mode ----
  static std::string LevelFix();       // "main_", "S_" or "D_"
  static std::string LevelCategory();  // "main", "special", "bomb_special" or "daily"
  static std::string LevelName(int level) { return LevelFix() + std::to_string(level); }
  // "tube", "theme" or "ball": the parameter key of a theme type.
  static std::string ThemeKey(ThemeType type);

  // ---- screens ----
  static void ShowHomePage();
  static void ShowGamePage();
  static void ShowSuccessPage();
  static void ShowRatingPage();
  static void ShowSettingPage();

  // ---- level lifecycle ----
  static void OnLevelInit(int level, const std::string& puzzleId);
  static void OnLevelStart(int level, const std::string& puzzleId, bool isReplay);
  static void OnLevelEnd(int level, const std::string& puzzleId, const std::string& success, const std::string& result,
                         int duration, int step, int tube, int undo);
  static void OnLevelFail(int level, const std::string& puzzleId, int duration, int step, int tube, int undo);
  static void OnLevelReplay(int level, const std::string& puzzleId, int duration, int step, int tube, int undo);
  static void OnLevelUp(int level);
  static void OnLevelEndSuccess(int level, const std::string& puzzleId, const std::string& result, int duration,
                                int step, int tube, int undo);
  static void TutorialBegin();
  static void TutorialCompleted();
  static void OnSkipLevelClick(int level);

  // ---- in-level buttons and boosters ----
  static void OnPlayBtnClick();
  static void OnAddTubeBtnClick();
  static void OnUndoBtnClick();
  static void OnUndoBtnVideoClick();
  static void OnRePlayBtnClick();
  static void OnRadsNotReady(const std::string& placement);
  static void OnShopUnoOrTubeClick(const std::string& name);
  static void OnHomeBtnClick();
  static void OnLuckyCoinCollect();
  // The notice that the level cannot be finished from the board on screen was shown.
  static void OnDeadEnd(int level, int pours, int tubes);

  // ---- bomb levels ----
  static void BoomOver(int step, int level);
  static void BoomFull(int step);
  static void BoomWin(int step);
  static void OnBoomSkipClick();
  static void BoomReplay();
  static void BoomContinueCoin();
  static void BoomContinueAd();

  // ---- results, coins, fortune wheel ----
  static void OnResultNextBtnClick();
  static void OnCoinsClaimClick();
  static void OnCoinsCollectClick();
  static void OnFortuneWheelBtnClick();
  static void OnSpinPop();
  static void OnSpin();
  static void OnFreeSpinClick();
  static void OnFreeSpinPopClick();
  static void OnADSpinClick(int index);
  static void OnNoADSpinClick();
  static void OnFirstCloseSpinPop();

  // ---- themes ----
  static void OnThemeBtnClick();
  static void ChangeTubeArea();
  static void ChangeBackgroundArea();
  static void ChangeColorArea();
  static void UseTube();
  static void UseBackground();
  static void UseColor();
  static void UseNumberColor();
  static void BuyTheme(ThemeType type, int index);
  static void BuyThemePopClick(ThemeType type, int index);
  static void OnPopupADBtnClick(ThemeType type, int index);
  static void CostCoinsByCoinsHint(int coins);
  static void OnThemeADBtnClick();
  static void OnThemeClaimClk(const std::string& themeId);
  static void OnGetThemeUse(int category, const std::string& themeId);
  static void OnLevelEndClaimClk(const std::string& themeId);
  static void OnLevelEndClaimClkFree(const std::string& themeId);
  static void OnLevelEndSkipClk();
  static void OnLevelEndSkipImp();
  static void CoinsEnoughHintPop();
  static void EnoughCoinsLaterClick();
  static void EnoughCoinsToThemeClick();

  // ---- settings, sharing, rating, daily challenge, application ----
  static void OnSettingBtnClick();
  static void OnAudioBtnClick(bool on);
  static void OnMusicBtnClick(bool on);
  static void OnVibrationBtnClick(bool on);
  static void OnContactBtnClick();
  static void OnShareBtnClick();
  static void OnShareSuccessed();
  static void OnShareFailed(const std::string& reason);
  static void OnRateFilterPopup();
  static void OnRateFilter5Stars();
  static void OnRateFilterOtherStars();
  static void DailyChallengeBtnClk();
  static void OnChanllengeLevelFirstStart();
  static void FinishedAllChallengeInMonth(int month);
  static void OnAppStart();
  static void OnAppQuit();

  // ---- start-up ----
  // The start-up shows the first level before the facade has finished starting: from here until
  // ReleaseHeld() the game's events are kept and then sent in order, instead of being refused.
  static void HoldUntilFacadeReady();
  static void ReleaseHeld();
  // Runs `send` now, or keeps it while events are held.
  static void SendOrHold(std::function<void()> send);

  // ---- state ----
  static int LastEnterLevel() { return lastEnterLevel; }
  static const std::string& LastEvent() { return lastEvent; }
  // The milestone rule: BPlay up to the settings' count, and 100, 300, 500, 800.
  static bool IsMilestone(int bPlay, int count);
  static void ResetForTests();

 private:
  static inline int lastEnterLevel = -1;
  static inline std::string lastEnterName;
  static inline std::chrono::steady_clock::time_point appStartDate{};
  static inline std::string lastEvent;
  static inline bool holding = false;
  static inline std::vector<std::function<void()>> held;
};
