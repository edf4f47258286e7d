#pragma once
// The daily challenge's progress: per month, five day masks in the preference store (finished,
// unlocked by an advertisement, started, lucky, lucky roll made), and the month the calendar shows.
// Its notion of today (EndTime) is fixed when it is made.
#include <functional>
#include <set>
#include <string>

#include "daily/IDailyChallenge.h"
#include "daily/IDailyChallengeQuery.h"

class DailyChallengeData : public IDailyChallenge, public IDailyChallengeQuery {
 public:
  enum class Mask { Finish, WatchAd, Play, Lucky, PlayLucky };
  static constexpr int BeginMonthValue = 24265;  // January 2022

  // Language code of the texts shown; months are named year first for the languages of filterLanguage.
  static inline std::function<std::string()> LanguageSource;
  static inline const std::set<std::string> filterLanguage{"th"};
  // The name of month 1..12 in the language shown (English when unset or empty). Only the shown
  // name follows the language; the stored keys and masks count months by number.
  static inline std::function<std::string(int month)> MonthNameSource;

  DailyChallengeData();

  // ---- IDailyChallenge ----
  std::string MonthName() const override;
  int Month() const override { return _curDate.Month(); }
  bool IsAchieveBeginTime() const override { return BeginTimeValue >= CurTimeValue; }
  bool IsAchieveEndTime() const override { return CurTimeValue >= EndTimeValue; }
  float AchieveProgress() const override;
  int DayNumInMonth() const override { return _curDayNumInMonth; }
  int FinishDayNumInMonth() const override { return _curFinishDayNumInMonth; }
  int Week() const override { return _curWeek; }
  void UpdateFinishStateByDay(int day, bool isFinish) override;
  void UpdatePlayRecord(int day) override;
  void UpdateLuckyRecord(const DateTime& date, bool lucky) override;
  void UpdatePlayLuckyRecord(const DateTime& date) override;
  void LastMonth() override;
  void NextMonth() override;
  std::vector<DateTime> GetDaysByMonth() override;
  void UpdateBeginTimeValue(int value) override { BeginTimeValue = value; }
  void UpdateWatchAdByDay(int day) override;

  // ---- IDailyChallengeQuery ----
  const DateTime& Date() const override { return _curDate; }
  const DateTime& EndDate() const override { return EndTime; }
  bool SearchFinishStateByDay(int day) const override { return Bit(_curData, day); }
  bool SearchWatchAdByDay(int day) const override { return Bit(_curRecordAdData, day); }
  bool SearchPlayByDay(int day) const override { return Bit(_curPlayData, day); }
  bool SearchLuckyByDay(const DateTime& date) const override;
  bool SearchPlayLuckyByDay(const DateTime& date) const override;

  // Whether the day of `date` is finished, asked of its own month whatever month is shown.
  bool SearchFinishStateByDate(const DateTime& date) const { return Bit(ReadMask(Mask::Finish, date), date.Day()); }

  // Shows the month of `date` (the same day number) and loads its masks.
  void SetDate(const DateTime& date);
  int CurTimeValue = 0;
  int BeginTimeValue = BeginMonthValue;
  int EndTimeValue = 0;

  // "daily_challenge_{year}_{month}_data" and the other four keys.
  static std::string MaskKey(Mask mask, int year, int month);
  static int ClampDay(int day) { return day < 1 ? 1 : (day > 31 ? 31 : day); }

 private:
  static bool Bit(int mask, int day);
  static int WithBit(int mask, int day, bool on);
  bool InShownMonth(const DateTime& date) const;
  // Masks of a date's own month: a record of a day in another month than the one shown stays with its day.
  int ReadMask(Mask mask, const DateTime& date) const;
  static int StoredMask(Mask mask, const DateTime& date);
  void WriteMask(Mask mask, int value);
  void WriteMask(Mask mask, const DateTime& date, int value);
  // The cached mask of the shown month.
  static int DailyChallengeData::*Field(Mask mask);

  DateTime EndTime;
  DateTime _curDate;
  int _curDayNumInMonth = 0;
  int _curData = 0;
  int _curFinishDayNumInMonth = 0;
  int _curRecordAdData = 0;
  int _curPlayData = 0;
  int _curLuckyData = 0;
  int _curPlayLuckyData = 0;
  int _curWeek = 0;
};
