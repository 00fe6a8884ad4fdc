/*
 * Converts between calendar dates, text, Unix time and a count of 100 ns ticks that starts at
 * midnight on 1 January of the year 1. The constructor refuses dates that do not exist, while
 * arithmetic and conversions go through FromTicks, which clamps; a stored count is therefore never
 * negative, and Calendar relies on that. Zone offsets come from OffsetAt, which expects UTC ticks,
 * so a local reading has to search for its own offset.
 */
#include "engine/system/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/system/Strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of 31 December 9999: the years 1 to 9999 have 3,652,059 days.
constexpr int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;
// Clamping to this before multiplying by the ticks in a millisecond keeps the product, and its sum
// with a valid tick count, within 64 bits.
constexpr int64_t LongestMilliseconds = LastTick / TimeSpan::TicksPerMillisecond;
constexpr int LastYear = 9999;

constexpr std::string_view MonthNames[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
// In the order of Weekday, whose value is the index.
constexpr std::string_view DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

chrono::year_month_day Calendar(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

// The month is checked before DaysInMonth needs it. The -1 that Digits gives for a missing number
// fails each of these ranges, so parsers need no check of their own.
bool Exists(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  return within(year, 1, LastYear) && within(month, 1, 12) &&
         within(day, 1, DateTime::DaysInMonth(year, month)) && within(hour, 0, 23) && within(minute, 0, 59) &&
         within(second, 0, 59);
}

// Cut to whole minutes, so 19,800 seconds east of UTC become 330 minutes. Zero when the system
// cannot convert the moment.
int64_t OffsetAt(int64_t utcTicks) {
  const std::time_t seconds = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute : 0;
}

// -1 unless the place holds exactly that many digits.
int Digits(std::string_view text, size_t at, size_t count) {
  // The length comes first, as substr throws when `at` is past the end.
  if (at + count > text.size() || !Strings::IsDigits(text.substr(at, count))) return -1;
  return *Strings::Parse<int>(text.substr(at, count));
}

// Takes the point and its digits off the front of `text`, leaving the zone. ".25" gives 2,500,000
// ticks; from the eighth digit on the unit is 0, so further digits are removed but add nothing.
int64_t TakeFraction(std::string_view& text) {
  if (!text.starts_with('.')) return 0;
  text.remove_prefix(1);
  int64_t ticks = 0;
  for (int64_t unit = TimeSpan::TicksPerSecond / 10; Digits(text, 0, 1) >= 0; unit /= 10) {
    ticks += Digits(text, 0, 1) * unit;
    text.remove_prefix(1);
  }
  return ticks;
}

// The token is a run of one character. Its length is the least width of a number, so on the 7th
// "d" gives "7" and "dd" gives "07"; characters without a meaning are copied.
std::string Field(const DateTime& date, std::string_view token) {
  if (token == "yyyy") return fmt::format("{:04}", date.Year());
  if (token == "MMMM") return std::string(MonthNames[date.Month() - 1]);
  if (token == "MMM") return std::string(MonthNames[date.Month() - 1].substr(0, 3));
  if (token == "dddd") return std::string(DayNames[static_cast<int>(date.DayOfWeek())]);
  const auto padded = [&](int64_t value) { return fmt::format("{:0{}}", value, token.size()); };
  switch (token.front()) {
    case 'M': return padded(date.Month());
    case 'd': return padded(date.Day());
    case 'H': return padded(date.Hour());
    case 'm': return padded(date.Minute());
    case 's': return padded(date.Second());
    case 'f': return padded(date.Ticks() / TimeSpan::TicksPerMillisecond % 1000);
    default: return std::string(token);
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind)
    : kind_(kind) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw Error("there is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
  }
  const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
  // Days before 1970 are negative and the time still counts forward: 18:00 on 31 December 1969 is
  // -24 + 18, six hours before the epoch.
  ticks_ = UnixEpochTicks + (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateKind kind) {
  DateTime date;
  date.ticks_ = std::clamp<int64_t>(ticks, 0, LastTick);
  date.kind_ = kind;
  return date;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  milliseconds = std::clamp(milliseconds, -LongestMilliseconds, LongestMilliseconds);
  return FromTicks(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateKind::Utc);
}

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(Clock::UtcMilliseconds()); }

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  constexpr size_t Length = std::string_view("yyyy-MM-ddTHH:mm:ss").size();
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;

  // Exists has passed, so all 19 characters are present.
  text.remove_prefix(Length);
  const int64_t ticks = DateTime(year, month, day, hour, minute, second).ticks_ + TakeFraction(text);
  if (text.empty()) return FromTicks(ticks, DateKind::Unspecified);
  if (text == "Z") return FromTicks(ticks, DateKind::Utc);

  // Digits gives -1 on short text, so these can run before the length is checked.
  const int hours = Digits(text, 1, 2), minutes = Digits(text, 4, 2);
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || hours < 0 || minutes < 0) return std::nullopt;
  // The unset value stays unset whatever offset follows it; shifting it would make it a real
  // moment.
  if (ticks == 0) return DateTime();
  const int64_t offset = (hours * 60 + minutes) * TimeSpan::TicksPerMinute;
  // A positive offset is ahead of UTC: 12:00+02:00 is 10:00 UTC.
  return FromTicks(text[0] == '+' ? ticks - offset : ticks + offset, DateKind::Utc).ToLocal();
}

std::optional<DateTime> DateTime::ParseDateKey(std::string_view text) {
  const int year = Digits(text, 0, 4), month = Digits(text, 4, 2), day = Digits(text, 6, 2);
  if (text.size() != 8 || !Exists(year, month, day)) return std::nullopt;
  return DateTime(year, month, day);
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).day())); }

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0, so 12 is January of the year 1. One month after 31 January 2023 is
  // 24,277: year 2023, remainder 1, hence February, and the day is cut to 28.
  const int total = std::clamp(Year() * 12 + Month() - 1 + months, 12, LastYear * 12 + 11);
  const int year = total / 12, month = total % 12 + 1;
  const DateTime day(year, month, std::min(Day(), DaysInMonth(year, month)));
  return FromTicks(day.ticks_ + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  // Rounded to whole milliseconds, which holds for AddDays to AddSeconds too, as they end here.
  // The clamp comes first because llround has no defined result for values beyond its range.
  const int64_t whole =
      std::llround(std::clamp<double>(milliseconds, -LongestMilliseconds, LongestMilliseconds));
  return FromTicks(ticks_ + whole * TimeSpan::TicksPerMillisecond, kind_);
}

// Say the offset goes from +1 to +2 hours at 01:00 UTC. For 01:30 local, the first look finds +2,
// the next, at 23:30 UTC, +1, and the last, at 00:30 UTC, confirms +1.
TimeSpan DateTime::UtcOffset() const {
  if (kind_ == DateKind::Utc) return {OffsetAt(ticks_)};
  // The offset depends on the moment, which depends on the offset; a second look settles it.
  return {OffsetAt(ticks_ - OffsetAt(ticks_ - OffsetAt(ticks_)))};
}

DateTime DateTime::ToLocal() const {
  return kind_ == DateKind::Local ? *this : FromTicks(ticks_ + OffsetAt(ticks_), DateKind::Local);
}

DateTime DateTime::ToUtc() const {
  return kind_ == DateKind::Utc ? *this : FromTicks(ticks_ - UtcOffset().ticks, DateKind::Utc);
}

int64_t DateTime::ToUnixMilliseconds() const {
  return (ToUtc().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

// Each run of one repeated character is a token: "HH:mm" splits into "HH", ":" and "mm".
std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const std::string_view token = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    text += Field(*this, token);
    pattern.remove_prefix(token.size());
  }
  return text;
}

std::string DateTime::ToIso() const {
  // Digit by digit: every journal line and record stamps one, often many a frame.
  const auto append = [](std::string& text, int64_t value, int digits) {
    // Filled from the last place backwards, so short values get leading zeros: 7 in two places is
    // "07".
    text.resize(text.size() + digits);
    for (auto digit = text.end(); digits-- > 0; value /= 10) *--digit = static_cast<char>('0' + value % 10);
  };
  const chrono::year_month_day day = Calendar(ticks_);
  std::string text;
  text.reserve(34);
  append(text, static_cast<int>(day.year()), 4);
  text += '-';
  append(text, static_cast<unsigned>(day.month()), 2);
  text += '-';
  append(text, static_cast<unsigned>(day.day()), 2);
  text += 'T';
  append(text, Hour(), 2);
  text += ':';
  append(text, Minute(), 2);
  text += ':';
  append(text, Second(), 2);
  if (const int64_t fraction = ticks_ % TimeSpan::TicksPerSecond) {
    text += '.';
    append(text, fraction, 7);
    // The fraction is not zero, so this stops at a digit: ".2500000" becomes ".25".
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind_ == DateKind::Unspecified) return text;
  if (kind_ == DateKind::Utc) return text + 'Z';
  const int minutes = static_cast<int>(UtcOffset().TotalMinutes());
  // The sign is written apart from the absolute value, so -210 minutes give "-03:30".
  text += minutes < 0 ? '-' : '+';
  append(text, std::abs(minutes) / 60, 2);
  text += ':';
  append(text, std::abs(minutes) % 60, 2);
  return text;
}

}  // namespace engine
