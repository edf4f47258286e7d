// The daily challenge's month masks in the store, the month navigation bounds and the month name.
#include "DailyFixture.h"
#include "daily/CalendarExtension.h"
#include "engine/Resources.h"
#include "state/storage/StorageTool.h"

namespace {

using Mask = DailyChallengeData::Mask;

// Adds only a suite name to the fixture. Tests that depend on the date or on stored records begin
// with StartAt, which starts a run and sets the clock before Data() is used.
class DailyChallengeDataTest : public DailyFixture {};

// December 2021 (24264) and January 2022 (2022 * 12 + 1 = 24265) are neighbours, so stepping by
// one crosses a year without a special case.
TEST_F(DailyChallengeDataTest, MonthValueIsYearTimesTwelvePlusMonth) {
  struct Case {
    int y, m, value;
  } cases[] = {{2022, 1, 24265}, {2021, 12, 24264}, {2024, 3, 24291}, {2025, 3, 24303}};
  for (const auto& c : cases) EXPECT_EQ(CalendarExtension::MonthValue(DateTime(c.y, c.m, 5)), c.value) << c.y;
}

TEST_F(DailyChallengeDataTest, FinishedDaysAreStoredAsOneMaskPerMonthAndSurviveARestart) {
  StartAt(2024, 3, 31);
  for (int day : {1, 2, 31}) Data().UpdateFinishStateByDay(day, true);
  EXPECT_EQ(StorageTool::GetInt("daily_challenge_2024_3_data"), 1073741827);  // 2^0 + 2^1 + 2^30
  EXPECT_EQ(Data().FinishDayNumInMonth(), 3);
  EXPECT_FLOAT_EQ(Data().AchieveProgress(), 3.f / 31.f);

  // A second run on the same date, so the checks below depend on what the store kept, not on state
  // left in memory.
  StartAt(2024, 3, 31);
  EXPECT_TRUE(Data().SearchFinishStateByDay(31));
  EXPECT_FALSE(Data().SearchFinishStateByDay(3));
  EXPECT_EQ(Data().FinishDayNumInMonth(), 3);
  Data().UpdateFinishStateByDay(2, false);
  // Clearing day 2 removes only bit 1: 1073741827 - 2 leaves the bits of days 1 and 31.
  EXPECT_EQ(StorageTool::GetInt("daily_challenge_2024_3_data"), 1073741825);
  EXPECT_EQ(Data().FinishDayNumInMonth(), 2);
}

TEST_F(DailyChallengeDataTest, EachKindOfRecordHasItsOwnKeyAndDayNumbersAreClamped) {
  StartAt(2024, 3, 15);
  Data().UpdateWatchAdByDay(10);
  Data().UpdatePlayRecord(0);   // day 1
  Data().UpdatePlayRecord(40);  // day 31
  Data().UpdateLuckyRecord(DateTime(2024, 3, 4), true);
  Data().UpdatePlayLuckyRecord(DateTime(2024, 3, 4));
  EXPECT_EQ(StorageTool::GetInt("daily_challenge_watch_ad_2024_3_data"), 1 << 9);
  EXPECT_EQ(StorageTool::GetInt("play_daily_challenge_2024_3_data"), static_cast<int>(1u << 30 | 1u));
  EXPECT_EQ(StorageTool::GetInt("daily_challenge_lucky_2024_3_data"), 1 << 3);
  EXPECT_EQ(StorageTool::GetInt("daily_challenge_play_lucky_2024_3_data"), 1 << 3);
  // The writes above left the finished mask alone: playing, watching or luck never counts as
  // finishing.
  EXPECT_EQ(StorageTool::GetInt("daily_challenge_2024_3_data"), 0);
  EXPECT_TRUE(Data().SearchWatchAdByDay(10));
  // Day -5 is clamped to day 1 on reading too, and day 1 was set by the write for day 0.
  EXPECT_TRUE(Data().SearchPlayByDay(-5));
}

TEST_F(DailyChallengeDataTest, NavigationStaysBetweenTheFirstUseMonthAndToday) {
  StartAt(2024, 3, 15);  // first use of the calendar in March 2024, month switch off
  auto& holder = PlayerGlobalData::Instance();
  holder.UpdateBeginValue();
  EXPECT_EQ(Data().BeginTimeValue, 24291);
  EXPECT_TRUE(Data().IsAchieveBeginTime());
  EXPECT_TRUE(Data().IsAchieveEndTime());
  // With both bounds on March 2024 (2024 * 12 + 3 = 24291), neither move changes the month.
  Data().LastMonth();
  Data().NextMonth();
  EXPECT_EQ(Data().CurTimeValue, 24291);

  // With the month switch on, the lower bound becomes January 2022 (24265) once UpdateBeginValue
  // runs again.
  SetRemote("daily_challenge", R"({"enable":true,"start":5,"month_switch":true,"rv":false})");
  holder.UpdateBeginValue();
  EXPECT_EQ(Data().BeginTimeValue, 24265);
  int back = 0;
  while (!Data().IsAchieveBeginTime()) {
    Data().LastMonth();
    ++back;
  }
  // 24291 - 24265 = 26 steps, one month each.
  EXPECT_EQ(back, 26);
  EXPECT_EQ(Data().Date().Format("yyyy-MM-dd"), "2022-01-15");
  EXPECT_EQ(Data().DayNumInMonth(), 31);
  EXPECT_FALSE(Data().IsAchieveEndTime());

  // The first-use month is kept in the store: a later run on another month still starts there.
  StartAt(2024, 6, 1);
  // Taking the month of this run instead would give 24294 for June.
  EXPECT_EQ(holder.LocalBeginTimeValue(), 24291);
}

TEST_F(DailyChallengeDataTest, OneMonthEarlierKeepsTheDayWhereTheMonthHasIt) {
  StartAt(2024, 3, 31);
  Data().LastMonth();
  EXPECT_EQ(Data().Date().Format("yyyy-MM-dd"), "2024-02-29");
  EXPECT_EQ(Data().DayNumInMonth(), 29);
  Data().NextMonth();
  // The day cut to 29 in February is not restored to 31 on the way back, while EndDate still holds
  // the 31st.
  EXPECT_EQ(Data().Date().Day(), 29);
  EXPECT_EQ(Data().EndDate().Day(), 31);
}

TEST_F(DailyChallengeDataTest, MonthNameIsMonthThenYearExceptInThai) {
  StartAt(2024, 3, 15);
  std::string lang = "en";
  // The lambda captures lang by reference, so assigning lang below switches the language without
  // setting the source again.
  DailyChallengeData::LanguageSource = [&lang] { return lang; };
  EXPECT_EQ(Data().MonthName(), "March 2024");
  lang = "th";
  EXPECT_EQ(Data().MonthName(), "2024 March");
  // The shown name comes from the language; a language without one keeps the English name.
  DailyChallengeData::MonthNameSource = [](int m) { return m == 3 ? std::string("มีนาคม") : std::string(); };
  EXPECT_EQ(Data().MonthName(), "2024 มีนาคม");
  DailyChallengeData::MonthNameSource = [](int) { return std::string(); };
  EXPECT_EQ(Data().MonthName(), "2024 March");
  // The source is static and DailyFixture's own TearDown clears only LanguageSource, so it is
  // reset here to keep this lambda out of later tests.
  DailyChallengeData::MonthNameSource = nullptr;
}

TEST_F(DailyChallengeDataTest, LuckyRecordsOfADayStayWithItsMonthWhateverMonthIsShown) {
  StartAt(2024, 3, 15);
  // Lowers the first month to January 2022 so that LastMonth can leave March.
  Data().UpdateBeginTimeValue(24265);
  Data().LastMonth();  // the calendar shows February while a March day is in play
  const DateTime day(2024, 3, 14);
  GData::Instance().SelDailyChallengeDate(day);
  GData::ChangeGameModeWithoutEvent(E_GameMode::DailyChallenge);
  GData::Instance().SetLucyCoinData(true);
  // Day 14 is bit 13 of March's mask, taken from the selected date; February, the month on show,
  // stays at 0.
  EXPECT_EQ(StorageTool::GetInt("daily_challenge_lucky_2024_3_data"), 1 << 13);
  EXPECT_EQ(StorageTool::GetInt("daily_challenge_lucky_2024_2_data"), 0);
  EXPECT_TRUE(GData::Instance().IsLuckyCoinCurLevel());
  EXPECT_TRUE(GData::Instance().CurLevelLucky());

  // UpdateFinishStateByDay takes only a day number and works on the month shown, so the calendar
  // must be back on March first.
  Data().NextMonth();
  Data().UpdateFinishStateByDay(14, true);  // a finished day pays no lucky coin again
  EXPECT_FALSE(GData::Instance().CurLevelLucky());
}

TEST_F(DailyChallengeDataTest, StartingADayRecordsAndReportsOnlyItsFirstStart) {
  StartAt(2024, 3, 15);
  auto& holder = PlayerGlobalData::Instance();
  EXPECT_TRUE(holder.StartDay(DateTime(2024, 3, 12)));
  // The day's play record is already set, so the repeat returns false and the event count stays at
  // one.
  EXPECT_FALSE(holder.StartDay(DateTime(2024, 3, 12)));
  EXPECT_EQ(AnalyticsCount("dailychallenge_start"), 1);
  EXPECT_TRUE(Data().SearchPlayByDay(12));
  EXPECT_EQ(GData::Instance().DailyChallengeDate(), DateTime(2024, 3, 12));
  GData::ChangeGameModeWithoutEvent(E_GameMode::DailyChallenge);
  // In daily mode the level number is the day of the selected date.
  EXPECT_EQ(GData::Instance().Level(), 12);
}

TEST_F(DailyChallengeDataTest, GemPicturesFollowTheMonthAndFallBackToTheLast) {
  DailyChallengeGemConfig c;
  EXPECT_EQ(c.Gem(0), "");
  c.Gems = {"a", "b"};
  EXPECT_EQ(c.Gem(0), "a");
  // Month indexes start at 0; index 11 is past the two entries, so the last one is used.
  EXPECT_EQ(c.Gem(11), "b");
  const auto& shipped = PlayerGlobalData::Instance().GemConfig();
  // The sizes are checked first because the fallback would hide a short list: each missing month
  // would repeat the last picture and still exist.
  ASSERT_EQ(shipped.Gems.size(), 12u);
  ASSERT_EQ(shipped.EmptyGems.size(), 12u);
  for (int m = 0; m < 12; ++m) {
    EXPECT_TRUE(eng::Resources::Exists(shipped.Gem(m))) << shipped.Gem(m);
    EXPECT_TRUE(eng::Resources::Exists(shipped.EmptyGem(m))) << shipped.EmptyGem(m);
  }
}

}  // namespace
