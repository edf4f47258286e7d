#pragma once
// The changing side of the daily-challenge progress. Every mask refers to the month shown; a day
// number selects its bit (day 1 is the lowest) and is clamped into 1..31.
#include <string>
#include <vector>

#include "core/DateTime.h"

class IDailyChallenge {
 public:
  virtual ~IDailyChallenge() = default;
  virtual std::string MonthName() const = 0;
  virtual int Month() const = 0;
  virtual bool IsAchieveBeginTime() const = 0;  // no earlier month may be shown
  virtual bool IsAchieveEndTime() const = 0;    // no later month may be shown
  virtual float AchieveProgress() const = 0;    // finished days / days of the month
  virtual int DayNumInMonth() const = 0;
  virtual int FinishDayNumInMonth() const = 0;
  virtual int Week() const = 0;  // weekday of the 1st, Sunday 0
  virtual void UpdateFinishStateByDay(int day, bool isFinish) = 0;
  virtual void UpdatePlayRecord(int day) = 0;
  virtual void UpdateLuckyRecord(const DateTime& date, bool lucky) = 0;
  virtual void UpdatePlayLuckyRecord(const DateTime& date) = 0;
  virtual void LastMonth() = 0;
  virtual void NextMonth() = 0;
  virtual std::vector<DateTime> GetDaysByMonth() = 0;
  virtual void UpdateBeginTimeValue(int value) = 0;
  virtual void UpdateWatchAdByDay(int day) = 0;
};
