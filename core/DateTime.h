#pragma once
// A calendar date-time in ticks of 100 ns since 0001-01-01 00:00, with a kind that says whether it is
// UTC, local wall-clock time or unspecified (a stored value without zone). Local conversions go through
// the C library's time zone (TZ), so tests can pick a zone with setenv("TZ", ...) .
//
// Arithmetic and comparison use the ticks only; the kind matters for ToUniversalTime/ToLocalTime,
// where an unspecified value is taken as local by ToUniversalTime and as UTC by ToLocalTime.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

  int64_t Ticks = 0;

  static constexpr TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * TicksPerSecond)}; }
  static constexpr TimeSpan FromDays(double d) { return {static_cast<int64_t>(d * TicksPerDay)}; }
  constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
  constexpr double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
  // Whole days, fraction dropped toward zero.
  constexpr int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
 public:
  static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
  static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
  static constexpr int64_t MaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621355968000000000LL;

  constexpr DateTime() = default;  // the minimum date-time, 0001-01-01 00:00:00
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
  // Fields out of range are clamped into the calendar (month 1..12, day 1..days of the month, ...).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UtcNow();
  static DateTime Now();    // local wall clock
  static DateTime Today();  // local date, 00:00

  // Replaces the wall clock (tests): the function answers ticks since 1970-01-01 UTC. Empty: the system clock.
  static void SetClockForTests(std::function<int64_t()> unixTicksUtc);
  // Shifts every reading of the wall clock, local and UTC alike (the script's set-date): the clock
  // keeps running from the moved point. Zero: the clock as it is.
  static void SetClockShift(TimeSpan shift);
  static TimeSpan ClockShift();

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / (TicksPerSecond * 3600)) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / (TicksPerSecond * 60)) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }  // 0 = Sunday
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  DateTime AddTicks(int64_t t) const { return DateTime(ticks_ + t, kind_); }
  DateTime AddSeconds(double s) const { return AddTicks(static_cast<int64_t>(s * TicksPerSecond)); }
  DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
  DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
  DateTime AddDays(double d) const { return AddTicks(static_cast<int64_t>(d * TicksPerDay)); }
  DateTime AddMonths(int months) const;  // day clamped to the length of the new month

  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  TimeSpan operator-(const DateTime& o) const { return {ticks_ - o.ticks_}; }
  DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // "MM/dd/yyyy HH:mm:ss" (24-hour clock, no zone): the stored form.
  std::string ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }
  // Pattern letters yyyy MM dd HH mm ss fff; anything else is copied.
  std::string Format(std::string_view pattern) const;
  // Reads "MM/dd/yyyy HH:mm:ss" (also with one-digit month, day or hour); the result has no zone.
  static std::optional<DateTime> Parse(std::string_view text);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
