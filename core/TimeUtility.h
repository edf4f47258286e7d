#pragma once
// Time stamps, formatting and zone helpers. "Local" follows the C library's time zone (TZ); the wall
// clock can be replaced in tests through DateTime::SetClockForTests.
//
// Day conventions the daily features follow: the fortune-wheel day and the daily-challenge day use the
// device's local date; the days-played counter and the rating intervals use UTC dates; countdowns use
// Unix seconds (CurTimeStamp).
#include <cstdint>
#include <string>

#include "core/DateTime.h"

class TimeUtility {
 public:
  static constexpr int MIN_TO_SECOND = 60;
  static constexpr int HOUR_TO_MIN = 60;
  static constexpr int HOUR_TO_SECOND = 3600;
  static constexpr int DAY_TO_SECOND = 86400;
  static constexpr int64_t TICK_TO_SECOND = 10000000;
  static constexpr int64_t STAMP_1970_1_1 = 62135596800LL;
  static constexpr DateTime UTC_START_TIME = DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc);

  // Whole seconds since the Unix epoch, now (fraction dropped).
  static int CurTimeStamp();
  static int GetTimeStamp();
  // The same for a date-time, converted to UTC first (an unspecified one counts as local).
  static int GetTimeStamp(const DateTime& dateTime);
  // Seconds since 1970-01-01 of the local wall clock, without zone conversion.
  static int GetLocalTimeStamp();
  static int GetLocalTimeStamp(const DateTime& dateTime);
  static DateTime GetCurrentTime();  // UTC now
  // Local now as "yyyyMMddTHHmmss", e.g. 20240131T235959.
  static std::string GetFormatCurrentTime();
  // 1970-01-01 00:00 plus the seconds, without zone conversion.
  static DateTime ConvertTimeSpanToDateTime(int64_t unixTimeStamp);
  // The local date-time of a Unix time stamp; out of range: local now minus 30 days.
  static DateTime TimeStampToLocalDateTime(int64_t timeStamp);
  // 1970-01-01 plus the seconds (milliseconds) plus the local UTC offset in force on 1970-01-01, and back.
  static DateTime TimestampInSecondsToDateTime(int64_t seconds);
  static DateTime TimestampInMillisecondsToDateTime(int64_t milliseconds);
  static int64_t DateTimeToTimestampInSeconds(const DateTime& dt);
  static int64_t DateTimeToTimestampInMilliseconds(const DateTime& dt);

  // "mm:ss" of a count of seconds (minutes modulo 60).
  static std::string TimeStampToStr_MinSec(int time);
  // "mm:ss" below an hour, "HH:mm:ss" below a day, else "DDDay HH:mm:ss" / "DDDays HH:mm:ss".
  // A negative count shows as zero.
  static std::string TimeStampToStr(int time);

  // Moves the wall clock so that the local date becomes `date` at the present local time of day (a testing
  // aid); the UTC clock moves with it. Returns false, changing nothing, for a date the clock cannot hold.
  static bool SetTodayForTesting(int year, int month, int day);

  // Local UTC offset in force at 1970-01-01 00:00 UTC, in seconds.
  static int64_t OffsetAt1970Seconds();
};
