#pragma once
// One level per calendar day, from the built-in daily map: stage entry 0 serves odd years, entry 1
// even years, and each month owns a block of MonthNum entries of that stage.
#include <optional>

#include "core/DateTime.h"
#include "core/Single.h"
#include "levelfiles/LevelData.h"

class DailyChallengeLevelMgr : public Single<DailyChallengeLevelMgr> {
 public:
  static constexpr const char* kMapPath = "DailyChallenge/mapdata";
  static constexpr int MonthNum = 35;

  // Empty LevelData (no tubes) when the daily files do not hold the date's level.
  LevelData GetLevelByDate(const DateTime& date);

  // Entry of the map's stages and of the stage's levels that a date plays.
  static int StageEntry(int year) { return year % 2 == 0 ? 1 : 0; }
  static int LevelEntry(int month, int day) { return (month - 1) * MonthNum + day - 1; }

  bool HasStage() const { return Stage.has_value(); }
  bool IsDoubleYear() const { return _isDoubleYear; }

 private:
  friend class Single<DailyChallengeLevelMgr>;
  DailyChallengeLevelMgr() = default;
  bool LoadMap();

  std::optional<MapData> _map;  // read once, on first use
  std::optional<StageData> Stage;
  bool _isDoubleYear = false;
};
