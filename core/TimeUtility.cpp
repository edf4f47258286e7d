/*
 * Converts between tick-based date-times, counts of seconds and display text. The stamp functions
 * divide ticks into seconds and saturate to int, while the conversions back add ticks to
 * 1970-01-01. TimeStampToLocalDateTime converts the instant itself with the zone's rules for that
 * moment. The functions built on OffsetAt1970Seconds apply one fixed offset both ways, so they
 * undo each other but should not be mixed with the first kind.
 */
#include "core/TimeUtility.h"

#include <cmath>
#include <cstdio>

namespace {

// A stamp past 2038-01-19 03:14:07 UTC stays at INT32_MAX instead of turning negative.
int ClampToInt(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int>(v);
}

// Seconds since 1970-01-01 of the ticks as they stand, truncated toward zero like a tick division.
int64_t StampOf(int64_t ticks) { return ticks / TimeUtility::TICK_TO_SECOND - TimeUtility::STAMP_1970_1_1; }

std::string Pad2(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

int TimeUtility::CurTimeStamp() { return GetTimeStamp(); }

// Ticks are divided before the epoch is subtracted, so half a second before 1970 gives -1, not 0.
int TimeUtility::GetTimeStamp() { return ClampToInt(StampOf(DateTime::UtcNow().Ticks())); }

int TimeUtility::GetTimeStamp(const DateTime& dateTime) {
  return ClampToInt(StampOf(dateTime.ToUniversalTime().Ticks()));
}

int TimeUtility::GetLocalTimeStamp() { return ClampToInt(StampOf(DateTime::Now().Ticks())); }

int TimeUtility::GetLocalTimeStamp(const DateTime& dateTime) { return ClampToInt(StampOf(dateTime.Ticks())); }

DateTime TimeUtility::GetCurrentTime() { return DateTime::UtcNow(); }

std::string TimeUtility::GetFormatCurrentTime() { return DateTime::Now().Format("yyyyMMddTHHmmss"); }

DateTime TimeUtility::ConvertTimeSpanToDateTime(int64_t unixTimeStamp) {
  return DateTime(DateTime::UnixEpochTicks).AddTicks(unixTimeStamp * TICK_TO_SECOND);
}

DateTime TimeUtility::TimeStampToLocalDateTime(int64_t timeStamp) {
  // The instant itself is converted, so a stamp taken in summer time reads back in summer time.
  const int64_t maxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TICK_TO_SECOND;
  const int64_t minSeconds = -DateTime::UnixEpochTicks / TICK_TO_SECOND;
  // The range is tested before the multiplication below, which could overflow int64 for a huge
  // stamp.
  if (timeStamp > maxSeconds || timeStamp < minSeconds) return DateTime::Now().AddDays(-30);
  return DateTime(DateTime::UnixEpochTicks + timeStamp * TICK_TO_SECOND, DateTimeKind::Utc).ToLocalTime();
}

// In a zone 8 hours ahead of UTC at that moment this is 28800, so second 0 maps to 08:00 on
// 1970-01-01.
int64_t TimeUtility::OffsetAt1970Seconds() {
  const DateTime local = UTC_START_TIME.ToLocalTime();
  return (local.Ticks() - DateTime::UnixEpochTicks) / TICK_TO_SECOND;
}

DateTime TimeUtility::TimestampInSecondsToDateTime(int64_t seconds) {
  return DateTime(DateTime::UnixEpochTicks).AddTicks((seconds + OffsetAt1970Seconds()) * TICK_TO_SECOND);
}

DateTime TimeUtility::TimestampInMillisecondsToDateTime(int64_t milliseconds) {
  return DateTime(DateTime::UnixEpochTicks)
      .AddTicks(milliseconds * TimeSpan::TicksPerMillisecond + OffsetAt1970Seconds() * TICK_TO_SECOND);
}

int64_t TimeUtility::DateTimeToTimestampInSeconds(const DateTime& dt) {
  const int64_t ticks = dt.Ticks() - DateTime::UnixEpochTicks - OffsetAt1970Seconds() * TICK_TO_SECOND;
  // Rounds to the nearest second: 1.5 s gives 2, where GetTimeStamp drops the fraction.
  return std::llround(static_cast<double>(ticks) / TICK_TO_SECOND);
}

int64_t TimeUtility::DateTimeToTimestampInMilliseconds(const DateTime& dt) {
  const int64_t ticks = dt.Ticks() - DateTime::UnixEpochTicks - OffsetAt1970Seconds() * TICK_TO_SECOND;
  return std::llround(static_cast<double>(ticks) / TimeSpan::TicksPerMillisecond);
}

std::string TimeUtility::TimeStampToStr_MinSec(int time) {
  if (time < 0) time = 0;
  // 3725 s is 62 min 5 s and shows as 02:05, so TimeStampToStr comes here only below an hour.
  return Pad2(time / 60 % 60) + ":" + Pad2(time % 60);
}

std::string TimeUtility::TimeStampToStr(int time) {
  if (time < 0) time = 0;
  if (time < HOUR_TO_SECOND) return TimeStampToStr_MinSec(time);
  if (time < DAY_TO_SECOND)
    return Pad2(time / 3600) + ":" + Pad2(time % 3600 / 60) + ":" + Pad2(time % 60);
  const int days = time / DAY_TO_SECOND;
  // 90061 s gives "01Day 01:01:01".
  return Pad2(days) + (days == 1 ? "Day " : "Days ") + Pad2(time % DAY_TO_SECOND / 3600) + ":" +
         Pad2(time % 3600 / 60) + ":" + Pad2(time % 60);
}

bool TimeUtility::SetTodayForTesting(int year, int month, int day) {
  // The month is checked first because DaysInMonth is then called with it.
  if (year < 1971 || year > 9998 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
    return false;
  const DateTime now = DateTime::Now();
  const DateTime target =
      DateTime(year, month, day, now.Hour(), now.Minute(), now.Second(), DateTimeKind::Local).ToUniversalTime();
  // The distance to the target is added to the shift already in force, so repeated calls build on
  // each other.
  const TimeSpan shift{DateTime::ClockShift().Ticks + (target.Ticks() - DateTime::UtcNow().Ticks())};
  DateTime::SetClockShift(shift);
  return true;
}
