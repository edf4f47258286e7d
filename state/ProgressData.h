#pragma once
// Where the player is: the game mode, the normal and special level numbers, the special-level offer,
// the day of the daily challenge in play and the lucky-coin state of the level in play.
#include <functional>
#include <string>

#include "core/DateTime.h"
#include "state/ConfigRecords.h"
#include "state/GameEnums.h"
#include "state/PlayerRecord.h"

// What the daily-challenge store answers about the lucky coin of a day; wired by the layer that owns it.
struct DailyLuckyHooks {
  std::function<bool(const DateTime&)> SearchPlayLuckyByDay;
  std::function<bool(const DateTime&)> SearchFinishStateByDay;
  std::function<bool(const DateTime&)> SearchLuckyByDay;
  std::function<void(const DateTime&)> UpdatePlayLuckyRecord;
  std::function<void(const DateTime&, bool)> UpdateLuckyRecord;
};

class ProgressData {
 public:
  static constexpr const char* LevelKey = "Level";
  static constexpr const char* ShowSpecifiedViewLevelKey = "ShowSpecifiedViewLevel";

  ProgressData(PlayerRecord& record, const std::function<int()>& specifiedLevelCount, const DailyLuckyHooks& lucky)
      : record_(record), specifiedLevelCount_(specifiedLevelCount), lucky_(lucky), _curDateTime(DateTime::Now()) {}

  static E_GameMode Mode() { return _mode; }
  static void SetMode(E_GameMode mode);  // always raises "on_change_game_mode"
  static void ChangeGameMode(E_GameMode mode);
  static void ChangeGameModeWithoutEvent(E_GameMode mode) { _mode = mode; }

  int NormalLevel() { return _level.Get(); }
  void SetNormalLevel(int level) { _level.Set(level); }
  int SpecifiedLevel();
  int GetLevelByMode();
  void SetLevelByMode(int value);
  void EnterNextLevel();
  void BackLastLevel();
  int ShowSpecifiedViewLevel() { return _showSpecifiedViewLevel.Get(); }
  void SetShowSpecifiedViewLevel(int level) { _showSpecifiedViewLevel.Set(level); }
  bool IsEnterSpecifiedLevel();
  const SpecifiedLevelConfig& LastSpecifiedConfig() const { return _specifiedConfig; }
  const DateTime& DailyChallengeDate() const { return _curDateTime; }
  void SelDailyChallengeDate(const DateTime& date) { _curDateTime = date; }
  // The level label of the reports: the mode's prefix and the level number.
  std::string LevelLabel();

  int LuckyCoinProbCount() const { return record_.U().LuckyCoinProbCount; }
  void SetLuckyCoinProbCount(int value) { record_.Set(&UserData::LuckyCoinProbCount, value); }
  std::string CurNormalPlayLevel() const { return record_.U().CurNormalPlayLevel; }
  void SetCurNormalPlayLevel(const std::string& value) { record_.Set(&UserData::CurNormalPlayLevel, value); }
  std::string CurSpecialPlayLevel() const { return record_.U().CurSpecialPlayLevel; }
  void SetCurSpecialPlayLevel(const std::string& value) { record_.Set(&UserData::CurSpecialPlayLevel, value); }
  bool IsLuckyCoinCurLevel();
  bool CurLevelLucky();
  void SetLucyCoinData(bool lucky);

  // Drops the mode back to Normal (tests).
  static void ResetModeForTests() { _mode = E_GameMode::Normal; }

 private:
  // A level number in a single key, cached from the first read: read as at least 1, saved at once.
  struct CachedLevel {
    const char* key;
    int cache = 0;
    int Get();
    void Set(int level);
  };

  PlayerRecord& record_;
  const std::function<int()>& specifiedLevelCount_;
  const DailyLuckyHooks& lucky_;
  CachedLevel _level{LevelKey};
  CachedLevel _showSpecifiedViewLevel{ShowSpecifiedViewLevelKey};
  SpecifiedLevelConfig _specifiedConfig;
  DateTime _curDateTime;
  static inline E_GameMode _mode = E_GameMode::Normal;
};
