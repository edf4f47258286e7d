/*
 * Converts between a tick count and calendar fields with integer arithmetic on 400-year cycles of
 * 146097 days. Fields become ticks through DaysFromCivil, and the getters, AddMonths and Format go
 * back through CivilFromDays. Each reading of the current time goes through UtcNow, which takes
 * the source and the shift under one mutex; Now and Today build on it. Zone conversions hand whole
 * seconds to the C library and carry the fraction of a second around it.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years run from March here, which puts the leap day last, so January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Five months from March on span 153 days. For 1 January the month index is 10, giving 1532 / 5
  // = 306, so 0001-01-01 comes out as 306 - 306 = 0.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // days counted from 0000-03-01, shifted to 0001-01-01
}

struct Civil {
  int year, month, day;
};
// Inverse of DaysFromCivil, with the same March-based year.
Civil CivilFromDays(int64_t days) {
  int64_t z = days + 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on the final day of a
  // cycle: for 146096 it gives 145999 / 365 = 399, where 146000 would give year 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

std::mutex& ClockGuard() {
  static std::mutex m;
  return m;
}
std::function<int64_t()>& ClockSource() {
  static std::function<int64_t()> source;
  return source;
}
int64_t& ClockShiftTicks() {
  static int64_t shift = 0;
  return shift;
}

// Rounds toward negative infinity, where plain division rounds toward zero: -1 over 12 gives -1,
// not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Needs the clamped year and month, because DaysInMonth answers 0 for a month outside 1..12. 31
  // February 2023 becomes the 28th.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  ticks_ = DaysFromCivil(year, month, day) * TicksPerDay +
           (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TicksPerDay).day; }

DateTime DateTime::AddMonths(int months) const {
  const Civil c = CivilFromDays(ticks_ / TicksPerDay);
  // Months are counted from year 0, so one division carries the year both ways. 2024-01-31 plus 1
  // gives 24289, which is year 2024, month 2, and the day drops to 29.
  int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
  int y = static_cast<int>(FloorDiv(total, 12));
  int m = static_cast<int>(total - static_cast<int64_t>(y) * 12) + 1;
  // Results outside years 1..9999 become the limit itself, time of day included.
  if (y < 1) return MinValue().WithKind(kind_);
  if (y > 9999) return MaxValue().WithKind(kind_);
  const int d = std::min(c.day, DaysInMonth(y, m));
  return DateTime(DaysFromCivil(y, m, d) * TicksPerDay + ticks_ % TicksPerDay, kind_);
}

void DateTime::SetClockForTests(std::function<int64_t()> unixTicksUtc) {
  std::lock_guard<std::mutex> lock(ClockGuard());
  ClockSource() = std::move(unixTicksUtc);
}

void DateTime::SetClockShift(TimeSpan shift) {
  std::lock_guard<std::mutex> lock(ClockGuard());
  // Replaces the earlier shift; shifts do not add up.
  ClockShiftTicks() = shift.Ticks;
}

TimeSpan DateTime::ClockShift() {
  std::lock_guard<std::mutex> lock(ClockGuard());
  return {ClockShiftTicks()};
}

DateTime DateTime::UtcNow() {
  int64_t unixTicks;
  {
    std::lock_guard<std::mutex> lock(ClockGuard());
    if (ClockSource()) {
      // Runs with the mutex held, and the mutex is not recursive, so the source must not read or
      // set this clock.
      unixTicks = ClockSource()();
    } else {
      using namespace std::chrono;
      unixTicks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch())
                      .count();
    }
    unixTicks += ClockShiftTicks();
  }
  return DateTime(UnixEpochTicks + unixTicks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int64_t rel = ticks_ - UnixEpochTicks;
  // Floored so that the fraction is never negative: one tick before 1970 gives second -1 and
  // fraction 9999999.
  const int64_t secs = FloorDiv(rel, TicksPerSecond);
  const int64_t frac = rel - secs * TicksPerSecond;
  tzset();  // localtime_r need not look at TZ again by itself
  std::time_t t = static_cast<std::time_t>(secs);
  std::tm tm{};
  // When the C library cannot convert the time, the ticks stay and only the kind changes.
  if (!localtime_r(&t, &tm)) return WithKind(DateTimeKind::Local);
  const int64_t days = DaysFromCivil(tm.tm_year + 1900LL, tm.tm_mon + 1, tm.tm_mday);
  const int64_t ticks =
      days * TicksPerDay + (tm.tm_hour * 3600LL + tm.tm_min * 60 + tm.tm_sec) * TicksPerSecond + frac;
  return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const Civil c = CivilFromDays(ticks_ / TicksPerDay);
  const int64_t inDay = ticks_ % TicksPerDay;
  std::tm tm{};
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = Hour();
  tm.tm_min = Minute();
  tm.tm_sec = Second();
  tm.tm_isdst = -1;  // let the zone rules decide
  // -1 is also the valid second before 1970, so errno is cleared here to tell that result from a
  // failure.
  errno = 0;
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1) && errno != 0) return WithKind(DateTimeKind::Utc);  // not convertible
  return DateTime(UnixEpochTicks + static_cast<int64_t>(t) * TicksPerSecond + inDay % TicksPerSecond,
                  DateTimeKind::Utc);
}

std::string DateTime::Format(std::string_view pattern) const {
  const Civil c = CivilFromDays(ticks_ / TicksPerDay);
  std::string out;
  char buf[16];
  auto put = [&](int v, int width) {
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    out += buf;
  };
  for (size_t i = 0; i < pattern.size();) {
    // Near the end substr returns fewer characters, so a cut token such as a final "yyy" does not
    // match and is copied as it stands.
    auto starts = [&](std::string_view tok) { return pattern.substr(i, tok.size()) == tok; };
    if (starts("yyyy")) { put(c.year, 4); i += 4; }
    else if (starts("MM")) { put(c.month, 2); i += 2; }
    else if (starts("dd")) { put(c.day, 2); i += 2; }
    else if (starts("HH")) { put(Hour(), 2); i += 2; }
    else if (starts("mm")) { put(Minute(), 2); i += 2; }
    else if (starts("ss")) { put(Second(), 2); i += 2; }
    else if (starts("fff")) { put(Millisecond(), 3); i += 3; }
    else { out += pattern[i]; ++i; }
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // month/day/year hour:minute:second, one or two digits except the four of the year
  int v[6] = {};
  const char seps[] = {'/', '/', ' ', ':', ':'};
  size_t pos = 0;
  for (int f = 0; f < 6; ++f) {
    size_t start = pos;
    int value = 0;
    // Four digits at most keep the value small; a fifth one is left over and fails the separator
    // or end check.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 4) {
      value = value * 10 + (text[pos] - '0');
      ++pos;
    }
    const size_t len = pos - start;
    if (len == 0 || (f == 2 ? len != 4 : len > 2)) return std::nullopt;
    v[f] = value;
    if (f < 5) {
      if (pos >= text.size() || text[pos] != seps[f]) return std::nullopt;
      ++pos;
    }
  }
  if (pos != text.size()) return std::nullopt;
  const int month = v[0], day = v[1], year = v[2], hour = v[3], minute = v[4], second = v[5];
  // Checked before constructing because the constructor clamps: 02/30/2024 would otherwise turn
  // into 29 February. The year needs no upper check, as four digits cannot exceed 9999.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59)
    return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}
