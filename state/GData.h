#pragma once
// The one object through which the game reads and changes the player's state. It is a facade: the
// state and its rules live in pieces by concern (ProgressData: levels, modes and the lucky coin of the
// level in play; WalletData: coins and boosters; WheelData; RatingData; ThemeData; SettingsData), all
// over the one player record (PlayerRecord). Members forward to them under the names the game uses.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Single.h"
#include "state/ConfigRecords.h"
#include "state/GameEnums.h"
#include "state/PlayerRecord.h"
#include "state/ProgressData.h"
#include "state/RatingData.h"
#include "state/SettingsData.h"
#include "state/ThemeData.h"
#include "state/WalletData.h"
#include "state/WheelData.h"

struct LevelData;

class GData : public Single<GData> {
  friend class Single<GData>;

 public:
  // ---- constants ----
  const float MoveSpeed = 0.12f;
  const float MoveUpSpeed = 0.1f;
  const int MaxUndoStep = 5;
  const int TubeBoosterCount = 1;
  static constexpr const char* LevelKey = ProgressData::LevelKey;
  static constexpr const char* ShowSpecifiedViewLevelKey = ProgressData::ShowSpecifiedViewLevelKey;
  static constexpr const char* UseFreeKey = WalletData::UseFreeKey;
  const int DefaultFreeTubeNum = WalletData::DefaultFreeTubeNum;
  const int SkipStartLevel = 6;
  static constexpr const char* UserDataName = PlayerRecord::Name;
  static constexpr const char* LocalSettingName = SettingsData::Name;
  static constexpr const char* PlayDayTimerId = "UpdatePlayDay";

  // ---- hooks wired at start-up by the layers above ----
  // Number of levels the special-level source holds (no source: none is offered).
  std::function<int()> SpecifiedLevelCount;
  DailyLuckyHooks DailyLucky;
  // One medium-impact vibration.
  std::function<void()> MediumVibration;

  // ---- the pieces ----
  ProgressData& Progress() { return progress_; }
  WalletData& Wallet() { return wallet_; }
  WheelData& Wheel() { return wheel_; }
  RatingData& Rating() { return rating_; }
  ThemeData& Themes() { return themes_; }
  SettingsData& Settings() { return settings_; }

  // ---- levels and mode ----
  static E_GameMode Mode() { return ProgressData::Mode(); }
  static void SetMode(E_GameMode mode) { ProgressData::SetMode(mode); }  // always raises "on_change_game_mode"
  static void ChangeGameMode(E_GameMode mode) { ProgressData::ChangeGameMode(mode); }
  static void ChangeGameModeWithoutEvent(E_GameMode mode) { ProgressData::ChangeGameModeWithoutEvent(mode); }

  int NormalLevel() { return progress_.NormalLevel(); }
  void SetNormalLevel(int level) { progress_.SetNormalLevel(level); }
  int SpecifiedLevel() { return progress_.SpecifiedLevel(); }
  int GetLevelByMode() { return progress_.GetLevelByMode(); }
  int Level() { return GetLevelByMode(); }
  void SetLevelByMode(int value) { progress_.SetLevelByMode(value); }
  void SetLevel(int level) { SetLevelByMode(level); }
  void EnterNextLevel() { progress_.EnterNextLevel(); }
  void BackLastLevel() { progress_.BackLastLevel(); }
  int ShowSpecifiedViewLevel() { return progress_.ShowSpecifiedViewLevel(); }
  void SetShowSpecifiedViewLevel(int level) { progress_.SetShowSpecifiedViewLevel(level); }
  bool IsEnterSpecifiedLevel() { return progress_.IsEnterSpecifiedLevel(); }
  const SpecifiedLevelConfig& LastSpecifiedConfig() const { return progress_.LastSpecifiedConfig(); }
  const DateTime& DailyChallengeDate() const { return progress_.DailyChallengeDate(); }
  void SelDailyChallengeDate(const DateTime& date) { progress_.SelDailyChallengeDate(date); }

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
  int Coins() const { return wallet_.Coins(); }
  bool UseCoins(int n) { return wallet_.UseCoins(n); }
  void AddCoins(int n, GetRewardType reward) { wallet_.AddCoins(n, reward); }
  int NonIapCoins() const { return wallet_.NonIapCoins(); }
  int LevelCoinsNeedWinTimes() { return wallet_.LevelCoinsNeedWinTimes(); }
  int CoinProgress() const { return wallet_.CoinProgress(); }
  bool FullCoinProgress() { return wallet_.FullCoinProgress(); }
  bool AddCoinProgress() { return wallet_.AddCoinProgress(); }

  // ---- boosters ----
  int UndoNumber() const { return wallet_.Stock(WalletData::Undo); }
  void AddUndo(int n, GetRewardType reward, const std::string& scene) { wallet_.Grant(WalletData::Undo, n, reward, scene); }
  void ReduceUndo(int n) { wallet_.Spend(WalletData::Undo, n); }
  void SetUndo(int number, GetRewardType reward, const std::string& scene) {
    wallet_.SetStock(WalletData::Undo, number, reward, scene);
  }
  bool UndoTag() const { return wallet_.UndoTag(); }
  void SetUndoTag(bool value) { wallet_.SetUndoTag(value); }
  bool UndoAdGuide() const { return wallet_.UndoAdGuide(); }
  void SetUndoAdGuide(bool value) { wallet_.SetUndoAdGuide(value); }
  int TubeCount() const { return wallet_.Stock(WalletData::Tube); }
  void AddTube(int n, GetRewardType reward, const std::string& scene) { wallet_.Grant(WalletData::Tube, n, reward, scene); }
  void UseTube(int n) { wallet_.UseTube(n); }
  int FreeAddTubeNum() const { return wallet_.FreeAddTubeNum(); }
  int UseFreeCount() const { return wallet_.UseFreeCount(); }
  void SetUseFreeCount(int value) { wallet_.SetUseFreeCount(value); }

  // ---- fortune wheel ----
  int FortuneWheelCount() const { return wheel_.FortuneWheelCount(); }
  int PlayFortuneWheelTimer() const { return wheel_.PlayFortuneWheelTimer(); }
  bool FortuneWheelOpen() const { return wheel_.FortuneWheelOpen(); }
  bool FortuneWheelPopup() const { return wheel_.FortuneWheelPopup(); }
  int FortuneWheelStartLevel() const { return wheel_.FortuneWheelStartLevel(); }
  bool NeedHintFortuneWheel() const { return wheel_.NeedHintFortuneWheel(); }
  void SetNeedHintFortuneWheel(bool value) { wheel_.SetNeedHintFortuneWheel(value); }
  bool HasShowFortuneWheel() const { return wheel_.HasShowFortuneWheel(); }
  void SetHasShowFortuneWheel(bool value) { wheel_.SetHasShowFortuneWheel(value); }
  int FortuneWheelFreeCount() const { return wheel_.FortuneWheelFreeCount(); }
  bool ReduceFortuneWheel() { return wheel_.ReduceFortuneWheel(); }
  void UpdatePlayDay() { wheel_.UpdatePlayDay(); }
  void UpdateFortuneWheelData(const FortuneWheelConfig& config) { wheel_.UpdateFortuneWheelData(config); }

  // ---- rating ----
  bool HasShowRate() const { return rating_.HasShowRate(); }
  void SetHasShowRate(bool value) { rating_.SetHasShowRate(value); }
  bool HasFinishRate() const { return rating_.HasFinishRate(); }
  void SetHasFinishRate(bool value) { rating_.SetHasFinishRate(value); }
  int GapDays() const { return rating_.GapDays(); }
  void SetGapDays(int value) { rating_.SetGapDays(value); }
  DateTime LastPopRateGameTime() const { return rating_.LastPopRateGameTime(); }
  void SetLastPopRateGameTime(const DateTime& value) { rating_.SetLastPopRateGameTime(value); }
  DateTime LastGameTime() const { return rating_.LastGameTime(); }
  void SetLastGameTime(const DateTime& value) { rating_.SetLastGameTime(value); }
  DateTime LastPlayTime() const { return rating_.LastPlayTime(); }
  void SetLastPlayTime(const DateTime& value) { rating_.SetLastPlayTime(value); }
  int GetLastPopGapPassDays() const { return rating_.GetLastPopGapPassDays(); }
  int RateLevel() const { return rating_.RateLevel(); }
  void SetRateLevel(int value) { rating_.SetRateLevel(value); }

  // ---- themes ----
  const std::vector<std::string>& UnlockThmeList() { return themes_.UnlockThmeList(); }
  void AddUnlockTheme(const std::string& id) { themes_.AddUnlockTheme(id); }
  const std::vector<std::string>& CurrentThemeList() { return themes_.CurrentThemeList(); }
  void ChangeCurrentTheme(ThemeType kind, const std::string& id) { themes_.ChangeCurrentTheme(kind, id); }
  static std::string GetThemeBoosterName(int kind) { return ThemeData::GetThemeBoosterName(kind); }
  bool HadShowThemeHand() const { return themes_.HadShowThemeHand(); }
  void SetHintThemeHandAni() { themes_.SetHintThemeHandAni(); }
  int CoinEnoughHintLevel() const { return themes_.CoinEnoughHintLevel(); }
  void SetCoinEnoughHintLevel(int value) { themes_.SetCoinEnoughHintLevel(value); }
  ::UnlockThemeState GetUnlockThemeState() const { return themes_.GetUnlockThemeState(); }
  void SetUnlockThemeState(::UnlockThemeState state) { themes_.SetUnlockThemeState(state); }

  // ---- lucky coin of the level in play ----
  int LuckyCoinProbCount() const { return progress_.LuckyCoinProbCount(); }
  void SetLuckyCoinProbCount(int value) { progress_.SetLuckyCoinProbCount(value); }
  std::string CurNormalPlayLevel() const { return progress_.CurNormalPlayLevel(); }
  void SetCurNormalPlayLevel(const std::string& value) { progress_.SetCurNormalPlayLevel(value); }
  std::string CurSpecialPlayLevel() const { return progress_.CurSpecialPlayLevel(); }
  void SetCurSpecialPlayLevel(const std::string& value) { progress_.SetCurSpecialPlayLevel(value); }
  bool IsLuckyCoinCurLevel() { return progress_.IsLuckyCoinCurLevel(); }
  bool CurLevelLucky() { return progress_.CurLevelLucky(); }
  void SetLucyCoinData(bool lucky) { progress_.SetLucyCoinData(lucky); }

  // ---- settings ----
  LocalSetting& Setting() { return settings_.Setting(); }
  bool Sound() { return settings_.Sound(); }
  void SetSound(bool on) { settings_.SetSound(on); }
  bool Music() { return settings_.Music(); }
  void SetMusic(bool on) { settings_.SetMusic(on); }
  bool Vibration() { return settings_.Vibration(); }
  void SetVibration(bool on) { settings_.SetVibration(on); }
  bool PlayerChangeMusic() { return settings_.PlayerChangeMusic(); }
  void SetPlayerChangeMusic(bool value) { settings_.SetPlayerChangeMusic(value); }
  void OpenVibration() { settings_.OpenVibration(); }

  // ---- other ----
  bool IsNewUser() const { return record_.Loaded() && record_.U().IsNewUser; }
  bool NewVersionPlayer() const { return record_.U().NewVersionPlayer; }
  void SetNewVersionPlayer(bool value) { record_.Set(&UserData::NewVersionPlayer, value); }
  static bool IsOpenDebugInRelease();
  static void SetIsOpenDebugInRelease(bool on);
  void SaveUserData() { record_.Save(); }
  // Reports the balances and the play counters as user properties (to the wallet's observers).
  void SetUserProp() { wallet_.ReportUserProps(); }
  // Start-up: player record, new-player grants, the one-time merge, the days-played count and the
  // fortune-wheel day check (skipped when the level controller's one-variant flag is set).
  void InitLocalData(bool variantOne = false);
  // The player record (null before InitLocalData or when none could be made).
  UserData* User() { return record_.Get(); }

  ~GData();
  // Drops the instance and puts the mode back to Normal (tests).
  static void ResetForTests();

 private:
  GData();

  PlayerRecord record_;
  ProgressData progress_{record_, SpecifiedLevelCount, DailyLucky};
  WalletData wallet_{record_, [this] { return progress_.LevelLabel(); }};
  WheelData wheel_{record_};
  RatingData rating_{record_};
  ThemeData themes_{record_};
  SettingsData settings_{MediumVibration};
};
