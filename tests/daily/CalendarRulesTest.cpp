// Which days can be played, which need an advertisement, and the grid of the calendar.
#include "DailyFixture.h"
#include "daily/CalendarRules.h"

namespace {

using S = CalendarItemState;

class CalendarRulesTest : public DailyFixture {
 protected:
  CalendarDay Day(int y, int m, int d) { return CalendarRules::DayState(Data(), DateTime(y, m, d)); }
};

TEST_F(CalendarRulesTest, DaysAfterTodayAreLockedAndTodayIsAlwaysFree) {
  StartAt(2024, 3, 15);
  Data().UpdateFinishStateByDay(3, true);
  Data().UpdateWatchAdByDay(10);
  struct Case {
    int day;
    S state;
    bool free;
  } cases[] = {
      {1, S::UnLock, false},  {3, S::Finish, true},  {10, S::UnLock, true}, {14, S::UnLock, false},
      {15, S::UnLock, true},  {16, S::Lock, false},  {31, S::Lock, false},
  };
  for (const auto& c : cases) {
    const CalendarDay d = Day(2024, 3, c.day);
    EXPECT_EQ(d.state, c.state) << "day " << c.day;
    EXPECT_EQ(d.hasWatchAd, c.free) << "day " << c.day;
    EXPECT_EQ(CalendarRules::NeedsAd(d, false), false) << "day " << c.day;
    EXPECT_EQ(CalendarRules::NeedsAd(d, true), d.state == S::UnLock && !c.free) << "day " << c.day;
  }
}

TEST_F(CalendarRulesTest, EarlierMonthsHaveNoLockedDaysAndTheLockComparesWithToday) {
  StartAt(2024, 3, 31);
  Data().LastMonth();
  EXPECT_EQ(Day(2024, 2, 29).state, S::UnLock);
  EXPECT_FALSE(Day(2024, 2, 29).hasWatchAd);  // the same day number a month back is not today
  Data().NextMonth();                         // shown date is now 29 March
  EXPECT_EQ(Day(2024, 3, 31).state, S::UnLock);
  EXPECT_TRUE(Day(2024, 3, 31).hasWatchAd);
}

TEST_F(CalendarRulesTest, GridPutsTheFirstUnderItsWeekdayWithMondayFirst) {
  struct Case {
    int y, m, firstCell, lastCell;
  } cases[] = {{2024, 3, 4, 34}, {2024, 9, 6, 35}, {2024, 4, 0, 29}, {2022, 1, 5, 35}};
  for (const auto& c : cases) {
    StartAt(c.y, c.m, 1);
    auto days = Data().GetDaysByMonth();
    const int first = CalendarRules::FirstCell(Data().Week());
    EXPECT_EQ(first, c.firstCell) << c.y << "-" << c.m;
    EXPECT_EQ(first + static_cast<int>(days.size()) - 1, c.lastCell) << c.y << "-" << c.m;
    const auto grid = CalendarRules::MonthGrid(Data(), Data().Week(), Data().DayNumInMonth());
    for (int i = 0; i < CalendarRules::DayNum; ++i)
      EXPECT_EQ(grid[i] == S::Close, i < c.firstCell || i > c.lastCell) << "cell " << i;
  }
}

TEST_F(CalendarRulesTest, AfterAFinishTheSelectionMovesToTheNeighbouringPlayableDay) {
  CalendarRules::Grid grid;
  auto fill = [&grid](std::initializer_list<std::pair<int, S>> cells) {
    grid.fill(S::Close);
    for (int i = 2; i <= 32; ++i) grid[i] = S::UnLock;  // day d in cell d + 1
    for (auto [cell, s] : cells) grid[cell] = s;
  };
  // Day 10 finished with 11 and 12 finished already: day 13.
  fill({{11, S::Finish}, {12, S::Finish}, {13, S::Finish}});
  EXPECT_EQ(CalendarRules::NeighbourPlayableCell(grid, 11), 14);
  // The rest of the month after day 10 finished or locked: the nearest unfinished day before it.
  fill({{10, S::Finish}, {11, S::Finish}, {12, S::Finish}, {13, S::Lock}});
  EXPECT_EQ(CalendarRules::NeighbourPlayableCell(grid, 11), 9);
  // Nothing playable on either side: it stays.
  grid.fill(S::Finish);
  grid[0] = S::Close;
  EXPECT_EQ(CalendarRules::NeighbourPlayableCell(grid, 11), 11);
  EXPECT_EQ(CalendarRules::NeighbourPlayableCell(grid, 41), 41);
}

}  // namespace
