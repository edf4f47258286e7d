/*
 * Checks calendar arithmetic, text forms and the conversions between Unix stamps and local or UTC
 * date-times. The results hang on two pieces of process-wide state, the TZ variable and the clock
 * behind DateTime, so tests set them with Zone and WallClock and the fixture puts both back
 * afterwards. Ticks count from the year 1 but stamps from 1970; STAMP_1970_1_1 is the distance
 * between the two in seconds.
 */
#include "core/TimeUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// POSIX zone rules, so no zone database is needed: New York style (UTC-5, summer UTC-4) and a
// fixed UTC+9.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
// POSIX offsets count westwards as positive, so -9 means nine hours ahead of UTC.
constexpr const char* kTokyo = "JST-9";

class TimeUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    hadTz = tz != nullptr;
    // Copied, because a later setenv may invalidate the pointer that getenv returned.
    if (tz) oldTz = tz;
  }
  void TearDown() override {
    if (hadTz) setenv("TZ", oldTz.c_str(), 1);
    else unsetenv("TZ");
    // Changing the variable is not enough: the C library keeps the zone it has read until tzset
    // reads it again.
    tzset();
    DateTime::SetClockForTests(nullptr);
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  static void WallClock(int64_t unixSeconds) {
    // The clock source counts ticks from the Unix epoch, not from the year 1, so the stamp is only
    // scaled and no epoch offset is added.
    DateTime::SetClockForTests([unixSeconds] { return unixSeconds * TimeUtility::TICK_TO_SECOND; });
  }
  bool hadTz = false;
  std::string oldTz;
};

// Hours appear from 3600 s and days from 86400 s, and a negative count shows as zero. 90061 is
// 86400 + 3600 + 60 + 1, hence one day and 01:01:01. The minute-second form drops whole hours, so
// 3725 gives 02:05.
TEST_F(TimeUtilityTest, CountdownTexts) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {
      {0, "00:00"},          {59, "00:59"},          {3599, "59:59"},           {3600, "01:00:00"},
      {3725, "01:02:05"},    {86399, "23:59:59"},    {86400, "01Day 00:00:00"}, {90061, "01Day 01:01:01"},
      {172800, "02Days 00:00:00"}, {-5, "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeUtility::TimeStampToStr(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(TimeUtility::TimeStampToStr_MinSec(3725), "02:05");
}

TEST_F(TimeUtilityTest, DateArithmeticMatchesTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks() / TimeUtility::TICK_TO_SECOND, TimeUtility::STAMP_1970_1_1);
  const DateTime leap(2024, 2, 29, 23, 59, 59);
  EXPECT_EQ(leap.Year(), 2024);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
  EXPECT_EQ(leap.AddSeconds(1), DateTime(2024, 3, 1));
  // February has no 31st, so the day is cut to the last one of the target month.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 12, 15).AddMonths(-12), DateTime(2022, 12, 15));
  EXPECT_EQ(DateTime(2024, 1, 1).DayOfWeek(), 1);  // a Monday
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).Days(), 29);
}

TEST_F(TimeUtilityTest, StoredFormReadsBackAndRejectsNonsense) {
  const DateTime dt(2024, 1, 31, 13, 5, 9);
  EXPECT_EQ(dt.ToString(), "01/31/2024 13:05:09");
  EXPECT_EQ(DateTime::Parse("01/31/2024 13:05:09"), dt);
  EXPECT_EQ(DateTime::Parse("1/31/2024 1:05:09"), DateTime(2024, 1, 31, 1, 5, 9));
  EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::Parse("01/01/0001 00:00:00"), DateTime::MinValue());
  // In turn: an empty text, a day and a month that do not exist, a two-digit year, hour 24, a
  // trailing character and another layout.
  for (const char* bad : {"", "02/30/2024 00:00:00", "13/01/2024 00:00:00", "01/31/24 13:05:09",
                          "01/31/2024 24:00:00", "01/31/2024 13:05:09Z", "2024-01-31T13:05:09"})
    EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

TEST_F(TimeUtilityTest, StampsFollowTheWallClockAndTheZone) {
  Zone(kNewYork);
  WallClock(1706745599);  // 2024-01-31 23:59:59 UTC = 18:59:59 in New York
  EXPECT_EQ(TimeUtility::CurTimeStamp(), 1706745599);
  EXPECT_EQ(TimeUtility::GetTimeStamp(), 1706745599);
  // A local stamp is the UTC one moved by the zone's offset, here 1706745599 - 18000 = 1706727599,
  // so it must not be used where a true Unix time is expected.
  EXPECT_EQ(TimeUtility::GetLocalTimeStamp(), 1706745599 - 5 * 3600);
  EXPECT_EQ(TimeUtility::GetFormatCurrentTime(), "20240131T185959");
  EXPECT_EQ(TimeUtility::GetCurrentTime().Kind(), DateTimeKind::Utc);
  // An unspecified date-time is taken as local when converted to UTC; summer time is one hour less.
  EXPECT_EQ(TimeUtility::GetTimeStamp(DateTime(2024, 1, 31, 18, 59, 59)), 1706745599);
  EXPECT_EQ(TimeUtility::GetTimeStamp(DateTime(2024, 7, 1, 8, 0, 0)), 1719835200);  // 12:00 UTC
  EXPECT_EQ(TimeUtility::GetTimeStamp(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc)), 1719835200);
  EXPECT_EQ(TimeUtility::GetLocalTimeStamp(DateTime(2024, 7, 1, 8, 0, 0)), 1719835200 - 4 * 3600);

  Zone(kTokyo);
  EXPECT_EQ(TimeUtility::GetFormatCurrentTime(), "20240201T085959");  // already the next day there
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 2, 1));
}

TEST_F(TimeUtilityTest, StampToLocalDateTimeUsesTheOffsetOfThatInstant) {
  Zone(kNewYork);
  EXPECT_EQ(TimeUtility::TimeStampToLocalDateTime(1719835200), DateTime(2024, 7, 1, 8, 0, 0));   // summer
  EXPECT_EQ(TimeUtility::TimeStampToLocalDateTime(1706745599), DateTime(2024, 1, 31, 18, 59, 59));  // winter
  EXPECT_EQ(TimeUtility::TimeStampToLocalDateTime(0).Kind(), DateTimeKind::Local);
  WallClock(1719835200);
  // This many seconds would overflow a 64-bit tick count, so the fallback applies: 1 July 08:00
  // less 30 days is 1 June 08:00.
  EXPECT_EQ(TimeUtility::TimeStampToLocalDateTime(INT64_MAX / 4), DateTime(2024, 6, 1, 8, 0, 0));  // now - 30 days
  EXPECT_EQ(TimeUtility::ConvertTimeSpanToDateTime(86400 + 61), DateTime(1970, 1, 2, 0, 1, 1));
}

TEST_F(TimeUtilityTest, EpochOffsetConversionsUseTheOffsetOf1970AndRoundTrip) {
  Zone(kTokyo);
  EXPECT_EQ(TimeUtility::OffsetAt1970Seconds(), 9 * 3600);
  EXPECT_EQ(TimeUtility::TimestampInSecondsToDateTime(0), DateTime(1970, 1, 1, 9, 0, 0));
  // 1500 ms is one second plus 5,000,000 ticks of 100 ns, on top of the nine hours of the zone.
  EXPECT_EQ(TimeUtility::TimestampInMillisecondsToDateTime(1500), DateTime(1970, 1, 1, 9, 0, 1).AddTicks(5'000'000));
  Zone(kNewYork);
  // The last stamp falls in summer time. It still comes back unchanged because both directions use
  // the same 1970 offset of -5 hours.
  for (int64_t s : {int64_t{0}, int64_t{1706745599}, int64_t{1719835200}}) {
    EXPECT_EQ(TimeUtility::DateTimeToTimestampInSeconds(TimeUtility::TimestampInSecondsToDateTime(s)), s);
    EXPECT_EQ(TimeUtility::DateTimeToTimestampInMilliseconds(TimeUtility::TimestampInMillisecondsToDateTime(s * 1000 + 7)),
              s * 1000 + 7);
  }
  // 19:00 on that evening is stamp 0 in New York; the extra 0.6 s rounds up to 1, where truncation
  // would give 0.
  EXPECT_EQ(TimeUtility::DateTimeToTimestampInSeconds(DateTime(1969, 12, 31, 19, 0, 0).AddTicks(6'000'000)), 1);  // rounded
}

TEST_F(TimeUtilityTest, LocalMidnightIsCrossedWhereTheZoneSaysSo) {
  Zone(kNewYork);
  // The clocks go forward on this very day, but only at 02:00, so its midnight still falls at
  // 05:00 UTC.
  WallClock(DateTime(2024, 3, 10, 4, 59, 59, DateTimeKind::Utc).Ticks() / TimeUtility::TICK_TO_SECOND -
            TimeUtility::STAMP_1970_1_1);  // 23:59:59 on the 9th in New York
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 9));
  WallClock(DateTime(2024, 3, 10, 5, 0, 0, DateTimeKind::Utc).Ticks() / TimeUtility::TICK_TO_SECOND -
            TimeUtility::STAMP_1970_1_1);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 10));
  EXPECT_EQ(DateTime::UtcNow().Date(), DateTime(2024, 3, 10));
}

}  // namespace
