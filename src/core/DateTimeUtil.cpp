/*
 * Both clocks start from UtcNow, so the choice between device time and network time is made in one
 * place; the rest is calendar arithmetic on dates the caller passes in.
 */
#include "core/DateTimeUtil.h"

#include "data/net/NTPLocalTime.h"

namespace DateTimeUtil {

DateTime Now() { return UtcNow().ToLocal(); }
DateTime UtcNow() { return IsDebug ? DateTime::UtcNow() : NTPLocalTime::Instance().UtcNow(); }

DateTime GetLocalDateTime(int64_t timeStamp) {
  return DateTime::UnixEpoch().ToLocal().AddMilliseconds(static_cast<double>(timeStamp));
}

int CalcDiffDay(const DateTime& begin, const DateTime& end) { return (end.Date() - begin.Date()).Days(); }

int CalcDiffMonth(const DateTime& begin, const DateTime& end) {
  return (end.Year() - begin.Year()) * 12 + end.Month() - begin.Month();
}

int GetDaysInMonth(const DateTime& date) { return DateTime::DaysInMonth(date.Year(), date.Month()); }

DateTime SetDay(const DateTime& date, int day) {
  // A day beyond the month's end becomes its last day: 31 asked of a 30-day month gives 30.
  return date.AddDays(std::min(day, GetDaysInMonth(date)) - date.Day());
}

}  // namespace DateTimeUtil
