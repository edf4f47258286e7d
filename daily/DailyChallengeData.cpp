/*
 * Keeps a month's daily-challenge records as integers with one bit per day, cached for the shown
 * month and written through to the preference store. SetDate moves the shown month and reloads
 * everything derived from it; the constructor, LastMonth and NextMonth all go through it. Updates
 * build a new mask with WithBit and pass it to WriteMask, while questions about a full date go
 * through ReadMask, which picks the cache or the store by the date's month.
 */
#include "daily/DailyChallengeData.h"

#include "daily/CalendarExtension.h"
#include "state/storage/BitOperator.h"
#include "state/storage/StorageTool.h"

namespace {
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
}  // namespace

// The paging limit and the first shown month both come from the one captured EndTime, so a new
// object starts on the last month NextMonth can reach.
DailyChallengeData::DailyChallengeData() : EndTime(DateTime::Now()) {
  EndTimeValue = CalendarExtension::MonthValue(EndTime);
  SetDate(EndTime);
}

std::string DailyChallengeData::MaskKey(Mask mask, int year, int month) {
  const std::string ym = std::to_string(year) + "_" + std::to_string(month);
  switch (mask) {
    case Mask::Finish: return "daily_challenge_" + ym + "_data";
    case Mask::WatchAd: return "daily_challenge_watch_ad_" + ym + "_data";
    case Mask::Play: return "play_daily_challenge_" + ym + "_data";
    case Mask::Lucky: return "daily_challenge_lucky_" + ym + "_data";
    case Mask::PlayLucky: return "daily_challenge_play_lucky_" + ym + "_data";
  }
  return {};
}

void DailyChallengeData::SetDate(const DateTime& date) {
  _curDate = date;
  _curDayNumInMonth = CalendarExtension::DaysInMonth(date);
  CurTimeValue = CalendarExtension::MonthValue(date);
  // Reads the store directly: _curDate already names the new month, so ReadMask would take the
  // cached fields, which still hold the previous month's masks.
  for (Mask m : {Mask::Finish, Mask::WatchAd, Mask::Play, Mask::Lucky, Mask::PlayLucky})
    this->*Field(m) = StoredMask(m, date);
  // Must follow the loop, since it counts the bits of the freshly loaded finish mask.
  _curFinishDayNumInMonth = BitOperator::NumberOf1(_curData);
  _curWeek = DateTime(date.Year(), date.Month(), 1).DayOfWeek();
}

std::string DailyChallengeData::MonthName() const {
  std::string month = MonthNameSource ? MonthNameSource(_curDate.Month()) : std::string();
  if (month.empty()) month = kMonthNames[_curDate.Month() - 1];
  const std::string year = std::to_string(_curDate.Year());
  // Without a LanguageSource the month comes first, "January 2022"; for a language in
  // filterLanguage it reads "2022 January".
  const bool yearFirst = LanguageSource && filterLanguage.count(LanguageSource()) > 0;
  return yearFirst ? year + " " + month : month + " " + year;
}

float DailyChallengeData::AchieveProgress() const {
  return _curDayNumInMonth > 0 ? static_cast<float>(_curFinishDayNumInMonth) / static_cast<float>(_curDayNumInMonth)
                               : 0.f;
}

void DailyChallengeData::UpdateFinishStateByDay(int day, bool isFinish) {
  WriteMask(Mask::Finish, WithBit(_curData, day, isFinish));
  // Recounted from the mask WriteMask has just cached, not incremented, so finishing the same day
  // twice still counts it once.
  _curFinishDayNumInMonth = BitOperator::NumberOf1(_curData);
}

void DailyChallengeData::UpdatePlayRecord(int day) { WriteMask(Mask::Play, WithBit(_curPlayData, day, true)); }
void DailyChallengeData::UpdateWatchAdByDay(int day) { WriteMask(Mask::WatchAd, WithBit(_curRecordAdData, day, true)); }

void DailyChallengeData::UpdateLuckyRecord(const DateTime& date, bool lucky) {
  // Reading and writing use the same date, so a day of another month changes that month's stored
  // mask and leaves the cache alone.
  WriteMask(Mask::Lucky, date, WithBit(ReadMask(Mask::Lucky, date), date.Day(), lucky));
}

void DailyChallengeData::UpdatePlayLuckyRecord(const DateTime& date) {
  WriteMask(Mask::PlayLucky, date, WithBit(ReadMask(Mask::PlayLucky, date), date.Day(), true));
}

bool DailyChallengeData::SearchLuckyByDay(const DateTime& date) const {
  return Bit(ReadMask(Mask::Lucky, date), date.Day());
}

bool DailyChallengeData::SearchPlayLuckyByDay(const DateTime& date) const {
  return Bit(ReadMask(Mask::PlayLucky, date), date.Day());
}

void DailyChallengeData::LastMonth() {
  if (IsAchieveBeginTime()) return;
  SetDate(_curDate.AddMonths(-1));
}

void DailyChallengeData::NextMonth() {
  if (IsAchieveEndTime()) return;
  SetDate(_curDate.AddMonths(1));
}

std::vector<DateTime> DailyChallengeData::GetDaysByMonth() { return CalendarExtension::DaysInMonth(_curDate, _curWeek); }

// Out-of-range days are clamped, not rejected: day 0 answers for day 1 and day 40 for day 31.
bool DailyChallengeData::Bit(int mask, int day) { return BitOperator::LastIndexOf(mask, ClampDay(day)) != 0; }

int DailyChallengeData::WithBit(int mask, int day, bool on) {
  return BitOperator::SetLastIndexValue(mask, ClampDay(day), on ? 1 : 0);
}

bool DailyChallengeData::InShownMonth(const DateTime& date) const {
  return CalendarExtension::SameMonth(date, _curDate);
}

int DailyChallengeData::*DailyChallengeData::Field(Mask mask) {
  switch (mask) {
    case Mask::Finish: return &DailyChallengeData::_curData;
    case Mask::WatchAd: return &DailyChallengeData::_curRecordAdData;
    case Mask::Play: return &DailyChallengeData::_curPlayData;
    case Mask::Lucky: return &DailyChallengeData::_curLuckyData;
    case Mask::PlayLucky: break;
  }
  return &DailyChallengeData::_curPlayLuckyData;
}

int DailyChallengeData::StoredMask(Mask mask, const DateTime& date) {
  return StorageTool::GetInt(MaskKey(mask, date.Year(), date.Month()));
}

int DailyChallengeData::ReadMask(Mask mask, const DateTime& date) const {
  return InShownMonth(date) ? this->*Field(mask) : StoredMask(mask, date);
}

void DailyChallengeData::WriteMask(Mask mask, int value) { WriteMask(mask, _curDate, value); }

void DailyChallengeData::WriteMask(Mask mask, const DateTime& date, int value) {
  // The cache follows only when the date lies in the shown month; otherwise it would mix two
  // months. The store is written and saved on every call.
  if (InShownMonth(date)) this->*Field(mask) = value;
  StorageTool::SetInt(MaskKey(mask, date.Year(), date.Month()), value);
  StorageTool::Save();
}
