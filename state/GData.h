#pragma once
// The one object through which the game reads and changes the player's state: level numbers and
// the game mode, coins, booster stocks, the fortune-wheel day, rating bookkeeping, themes, the
// lucky-coin state of the level in play and the settings. Most members forward to the two stored
// records or to single keys of the preference store and save at once after every change.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Single.h"
#include "state/ConfigRecords.h"
#include "state/GameEnums.h"

struct UserData;
struct LocalSetting;
struct LevelData;

// What the daily-challenge store answers about the lucky coin of a day; wired by the layer that owns it.
struct DailyLuckyHooks {
  std::function<bool(const DateTime&)> SearchPlayLuckyByDay;
  std::function<bool(const DateTime&)> SearchFinishStateByDay;
  std::function<bool(const DateTime&)> SearchLuckyByDay;
  std::function<void(const DateTime&)> UpdatePlayLuckyRecord;
  std::function<void(const DateTime&, bool)> UpdateLuckyRecord;
};

class GData : public Single<GData> {
  friend class Single<GData>;

 public:
  // ---- constants ----
  const float MoveSpeed = 0.12f;
  const float MoveUpSpeed = 0.1f;
  const int MaxUndoStep = 5;
  const int TubeBoosterCount = 1;
  static constexpr const char* LevelKey = "Level";
  static constexpr const char* ShowSpecifiedViewLevelKey = "ShowSpecifiedViewLevel";
  static constexpr const char* UseFreeKey = "use_free_add_tube";
  const int DefaultFreeTubeNum = 2;
  const int SkipStartLevel = 6;
  static constexpr const char* UserDataName = "UserData";
  static constexpr const char* LocalSettingName = "LocalSetting";
  static constexpr const char* PlayDayTimerId = "UpdatePlayDay";

  // ---- hooks wired at start-up by the layers above ----
  // Number of levels the special-level source holds (no source: none is offered).
  std::function<int()> SpecifiedLevelCount;
  DailyLuckyHooks DailyLucky;
  // One medium-impact vibration.
  std::function<void()> MediumVibration;

  // ---- levels and mode ----
  static E_GameMode Mode();
  static void SetMode(E_GameMode mode);  // always raises "on_change_game_mode"
  static void ChangeGameMode(E_GameMode mode);
  static void ChangeGameModeWithoutEvent(E_GameMode mode);

  int NormalLevel();
  void SetNormalLevel(int level);
  int SpecifiedLevel();
  int GetLevelByMode();
  int Level() { return GetLevelByMode(); }
  void SetLevelByMode(int value);
  void SetLevel(int level) { SetLevelByMode(level); }
  void EnterNextLevel();
  void BackLastLevel();
  int ShowSpecifiedViewLevel();
  void SetShowSpecifiedViewLevel(int level);
  bool IsEnterSpecifiedLevel();
  const SpecifiedLevelConfig& LastSpecifiedConfig() const { return _specifiedConfig; }
  const DateTime& DailyChallengeDate() const { return _curDateTime; }
  void SelDailyChallengeDate(const DateTime& date) { _curDateTime = date; }

  // The level being played, set by the level controller when a level starts.
  std::shared_ptr<const LevelData> CurLevelData;
  // Reads a level's puzzle id (wired by the layer that knows the level record).
  std::function<std::string(const LevelData&)> PuzzleIdOfLevel;
  // Set directly where no level record is at hand; the level record's id wins when there is one.
  std::string CurPuzzleId;
  std::string PuzzleId() const {
    return CurLevelData && PuzzleIdOfLevel ? PuzzleIdOfLevel(*CurLevelData) : CurPuzzleId;
  }

  // ---- coins and level coins ----
  int Coins() const;
  bool UseCoins(int n);
  void AddCoins(int n, GetRewardType reward);
  int NonIapCoins() const;
  int LevelCoinsNeedWinTimes();
  int CoinProgress() const;
  bool FullCoinProgress();
  bool AddCoinProgress();

  // ---- boosters ----
  int UndoNumber() const;
  void AddUndo(int n, GetRewardType reward, const std::string& scene);
  void ReduceUndo(int n);
  void SetUndo(int number, GetRewardType reward, const std::string& scene);
  bool UndoTag() const;
  void SetUndoTag(bool value);
  bool UndoAdGuide() const;
  void SetUndoAdGuide(bool value);
  int TubeCount() const;
  void AddTube(int n, GetRewardType reward, const std::string& scene);
  void UseTube(int n);
  int FreeAddTubeNum() const;
  int UseFreeCount() const;
  void SetUseFreeCount(int value);

  // ---- fortune wheel ----
  int FortuneWheelCount() const;
  int PlayFortuneWheelTimer() const;
  bool FortuneWheelOpen() const;
  bool FortuneWheelPopup() const;
  int FortuneWheelStartLevel() const;
  bool NeedHintFortuneWheel() const;
  void SetNeedHintFortuneWheel(bool value);
  bool HasShowFortuneWheel() const;
  void SetHasShowFortuneWheel(bool value);
  int FortuneWheelFreeCount() const;
  bool ReduceFortuneWheel();
  void UpdatePlayDay();
  void UpdateFortuneWheelData(const FortuneWheelConfig& config);

  // ---- rating ----
  bool HasShowRate() const;
  void SetHasShowRate(bool value);
  bool HasFinishRate() const;
  void SetHasFinishRate(bool value);
  int GapDays() const;
  void SetGapDays(int value);
  DateTime LastPopRateGameTime() const;
  void SetLastPopRateGameTime(const DateTime& value);
  DateTime LastGameTime() const;
  void SetLastGameTime(const DateTime& value);
  DateTime LastPlayTime() const;
  void SetLastPlayTime(const DateTime& value);
  int GetLastPopGapPassDays() const;
  int RateLevel() const;
  void SetRateLevel(int value);

  // ---- themes ----
  const std::vector<std::string>& UnlockThmeList();
  void AddUnlockTheme(const std::string& id);
  const std::vector<std::string>& CurrentThemeList();
  void ChangeCurrentTheme(ThemeType kind, const std::string& id);
  static std::string GetThemeBoosterName(int kind);
  bool HadShowThemeHand() const;
  void SetHintThemeHandAni();
  int CoinEnoughHintLevel() const;
  void SetCoinEnoughHintLevel(int value);
  ::UnlockThemeState GetUnlockThemeState() const { return _unlockThemeState; }
  void SetUnlockThemeState(::UnlockThemeState state) { _unlockThemeState = state; }

  // ---- lucky coin of the level in play ----
  int LuckyCoinProbCount() const;
  void SetLuckyCoinProbCount(int value);
  std::string CurNormalPlayLevel() const;
  void SetCurNormalPlayLevel(const std::string& value);
  std::string CurSpecialPlayLevel() const;
  void SetCurSpecialPlayLevel(const std::string& value);
  bool IsLuckyCoinCurLevel();
  bool CurLevelLucky();
  void SetLucyCoinData(bool lucky);

  // ---- settings ----
  LocalSetting& Setting();
  bool Sound();
  void SetSound(bool on);
  bool Music();
  void SetMusic(bool on);
  bool Vibration();
  void SetVibration(bool on);
  bool PlayerChangeMusic();
  void SetPlayerChangeMusic(bool value);
  void OpenVibration();

  // ---- other ----
  bool IsNewUser() const;
  bool NewVersionPlayer() const;
  void SetNewVersionPlayer(bool value);
  static bool IsOpenDebugInRelease();
  static void SetIsOpenDebugInRelease(bool on);
  void SaveUserData();
  void SetUserProp();
  // Start-up: player record, new-player grants, the one-time merge, the days-played count and the
  // fortune-wheel day check (skipped when the level controller's one-variant flag is set).
  void InitLocalData(bool variantOne = false);
  // The player record (null before InitLocalData or when none could be made).
  UserData* User() { return userData.get(); }

  ~GData();
  // Drops the instance and puts the mode back to Normal (tests).
  static void ResetForTests();

 private:
  GData();
  UserData& U();
  const UserData& U() const;
  std::string LevelLabel();
  void ReportGrant(const std::string& item, int n, int balance, GetRewardType reward, const std::string& scene,
                   bool booster);

  std::unique_ptr<UserData> userData;
  std::unique_ptr<LocalSetting> _setting;
  int _level = 0;
  int _showSpecifiedViewLevel = 0;
  SpecifiedLevelConfig _specifiedConfig;
  DateTime _curDateTime;
  ::UnlockThemeState _unlockThemeState = ::UnlockThemeState::None;
  int _wheelListener = 0;
  static inline E_GameMode _mode = E_GameMode::Normal;
};
