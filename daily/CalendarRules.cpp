/*
 * Turns a query's answers into calendar cell states: DayState judges one day, MonthGrid places a
 * month of such days, and NeighbourPlayableCell searches the resulting grid.
 */
#include "daily/CalendarRules.h"

#include "daily/CalendarExtension.h"

const char* CalendarItemStateName(CalendarItemState state) {
  switch (state) {
    case CalendarItemState::UnLock: return "UnLock";
    case CalendarItemState::Finish: return "Finish";
    case CalendarItemState::Lock: return "Lock";
    case CalendarItemState::Close: return "Close";
  }
  return "Close";
}

CalendarDay CalendarRules::DayState(const IDailyChallengeQuery& query, const DateTime& day) {
  const DateTime& today = query.EndDate();
  CalendarDay out;
  const bool todaysMonth = CalendarExtension::SameMonth(day, today);
  if (todaysMonth && day.Day() > today.Day()) {
    out.state = CalendarItemState::Lock;
    return out;
  }
  // The query receives only the day number, so its answers fit `day` only while it is set to that
  // month.
  const bool finished = query.SearchFinishStateByDay(day.Day());
  out.state = finished ? CalendarItemState::Finish : CalendarItemState::UnLock;
  out.hasWatchAd = finished || query.SearchWatchAdByDay(day.Day()) || (todaysMonth && day.Day() == today.Day());
  return out;
}

CalendarRules::Grid CalendarRules::MonthGrid(const IDailyChallengeQuery& query, int week, int days) {
  Grid grid;
  grid.fill(CalendarItemState::Close);
  const DateTime& shown = query.Date();
  // If this is 3, day 1 fills cell 3 and day 31 fills cell 33; cells left over stay Close.
  const int first = FirstCell(week);
  for (int d = 1; d <= days && first + d - 1 < DayNum; ++d)
    grid[first + d - 1] = DayState(query, DateTime(shown.Year(), shown.Month(), d)).state;
  return grid;
}

// Looks forward first, then back, passing over finished days and stopping at a Lock or Close cell.
// From cell 10, with 11 Finish and 12 UnLock, it returns 12.
int CalendarRules::NeighbourPlayableCell(const Grid& grid, int cell) {
  for (int step : {1, -1}) {
    for (int i = cell + step; i >= 0 && i < DayNum; i += step) {
      if (grid[i] == CalendarItemState::UnLock) return i;
      if (grid[i] != CalendarItemState::Finish) break;
    }
  }
  return cell;
}
