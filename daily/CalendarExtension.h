#pragma once
// Calendar helpers over dates.
#include <vector>

#include "core/DateTime.h"

class CalendarExtension {
 public:
  // Number of days of the month `month` lies in.
  static int DaysInMonth(const DateTime& month);
  // The dates of that month from the 1st, in order; `week` = weekday of the 1st (Sunday 0 ... Saturday 6).
  static std::vector<DateTime> DaysInMonth(const DateTime& month, int& week);
  // Year * 12 + month number: January 2022 is 24265.
  static int MonthValue(const DateTime& date) { return date.Year() * 12 + date.Month(); }
  // Whether both dates lie in the same month of the same year.
  static bool SameMonth(const DateTime& a, const DateTime& b) { return a.Year() == b.Year() && a.Month() == b.Month(); }
};
