#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// In ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  int64_t ticks = 0;

  // Whole days, cut toward zero.
  int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
  auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of a wall clock, in the years 1 to 9999; results beyond them stop at the end of that range.
// Comparing and subtracting ignore the kind. The default, the smallest value, stands for "unset".
class DateTime {
 public:
  DateTime() = default;
  // Throws for a date that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateKind kind = DateKind::Unspecified);
  static DateTime FromTicks(int64_t ticks, DateKind kind);
  // Answers a UTC value.
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime UnixEpoch() { return FromUnixMilliseconds(0); }
  // The device's clock.
  static DateTime Now() { return UtcNow().ToLocal(); }
  static DateTime UtcNow();
  static int DaysInMonth(int year, int month);

  // ISO 8601; a time with an offset is converted to local time.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // "yyyyMMdd"
  static std::optional<DateTime> ParseDateKey(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  DateKind Kind() const { return kind_; }
  bool IsUnset() const { return ticks_ == 0; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  Weekday DayOfWeek() const { return static_cast<Weekday>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
  // Midnight of the same day.
  DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

  // The day of the month is cut to the new month's length.
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000); }
  DateTime AddMilliseconds(double milliseconds) const;

  // An unspecified value is taken to be of the other kind.
  DateTime ToLocal() const;
  DateTime ToUtc() const;
  int64_t ToUnixMilliseconds() const;
  // Of the local zone, at this moment.
  TimeSpan UtcOffset() const;

  // With yyyy, MMMM, MMM, MM, M, dddd, dd, d, HH, mm, ss and fff; names are English.
  std::string ToString(std::string_view pattern) const;
  std::string ToIso() const;
  std::string DateKey() const { return ToString("yyyyMMdd"); }

  TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateKind kind_ = DateKind::Unspecified;
};

}  // namespace engine
