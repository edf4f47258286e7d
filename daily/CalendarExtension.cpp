/*
 * Expands a month into midnight dates that keep the given date's kind, and reads the starting
 * weekday from the first of them.
 */
#include "daily/CalendarExtension.h"

int CalendarExtension::DaysInMonth(const DateTime& month) { return DateTime::DaysInMonth(month.Year(), month.Month()); }

std::vector<DateTime> CalendarExtension::DaysInMonth(const DateTime& month, int& week) {
  const int n = DaysInMonth(month);
  std::vector<DateTime> days;
  days.reserve(n);
  for (int d = 1; d <= n; ++d) days.emplace_back(month.Year(), month.Month(), d, 0, 0, 0, month.Kind());
  week = days.front().DayOfWeek();
  return days;
}
