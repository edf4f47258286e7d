#pragma once
// The rating bookkeeping: whether the prompt was shown or answered, the days played and the clocks.
#include "core/DateTime.h"
#include "state/PlayerRecord.h"

class RatingData {
 public:
  explicit RatingData(PlayerRecord& record) : record_(record) {}

  bool HasShowRate() const { return record_.U().HasShowRate; }
  void SetHasShowRate(bool value) { record_.Set(&UserData::HasShowRate, value); }
  bool HasFinishRate() const { return record_.U().HasFinishRate; }
  void SetHasFinishRate(bool value) { record_.Set(&UserData::HasFinishRate, value); }
  int GapDays() const { return record_.U().GapDays; }
  void SetGapDays(int value) { record_.Set(&UserData::GapDays, value); }
  DateTime LastPopRateGameTime() const { return record_.U().LastPopRateGameTime; }
  void SetLastPopRateGameTime(const DateTime& value) { record_.Set(&UserData::LastPopRateGameTime, value); }
  DateTime LastGameTime() const { return record_.U().LastGameTime; }
  void SetLastGameTime(const DateTime& value) { record_.Set(&UserData::LastGameTime, value); }
  DateTime LastPlayTime() const { return record_.U().LastPlayTime; }
  void SetLastPlayTime(const DateTime& value) { record_.Set(&UserData::LastPlayTime, value); }
  // Whole days from the last rating prompt to now (UTC).
  int GetLastPopGapPassDays() const;
  int RateLevel() const;
  void SetRateLevel(int value);
  // A start on a UTC date not counted yet adds one to the days played.
  void CountDayPlayed();

 private:
  PlayerRecord& record_;
};
