#pragma once
// Which days of the shown month can be played, and the grid the calendar lays them out in
// (six rows of seven, Monday first).
#include <array>

#include "core/DateTime.h"
#include "daily/CalendarItemState.h"
#include "daily/IDailyChallengeQuery.h"

const char* CalendarItemStateName(CalendarItemState state);

struct CalendarDay {
  CalendarItemState state = CalendarItemState::Close;
  bool hasWatchAd = false;  // playable without an advertisement: finished, unlocked by one, or today
};

class CalendarRules {
 public:
  static constexpr int DayNum = 42;
  using Grid = std::array<CalendarItemState, DayNum>;

  // The state of `day`, a date of the month the query shows. Only days after today in today's
  // month are locked; days of earlier months never are.
  static CalendarDay DayState(const IDailyChallengeQuery& query, const DateTime& day);
  // A playable day needs an advertisement when the switch is on and it is not free already.
  static bool NeedsAd(const CalendarDay& day, bool rv) {
    return rv && !day.hasWatchAd && (day.state == CalendarItemState::UnLock || day.state == CalendarItemState::Finish);
  }
  // Cell of the 1st: its weekday counted from Monday 0 to Sunday 6 (`week` counts from Sunday 0).
  static int FirstCell(int week) { return (week + 6) % 7; }
  // Cell states of the shown month's grid.
  static Grid MonthGrid(const IDailyChallengeQuery& query, int week, int days);
  // The playable (UnLock) cell next to `cell`: to the right first, skipping finished cells up to a
  // locked or closed one, then to the left the same way; `cell` itself when neither side has one.
  static int NeighbourPlayableCell(const Grid& grid, int cell);
};
