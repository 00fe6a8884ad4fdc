/*
 * Converts between dates and counts of seconds, and turns seconds into clock text. Both formatters
 * take their last two fields from MinutesAndSeconds. They part ways at a full day, where GameLogic
 * lets the hours run past 24 and DisplayUtil changes to days and hours.
 */
#include "core/TimeRules.h"

#include "core/DateTimeUtil.h"

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 24 * SecondsPerHour;

// Leaves out whole hours, which the caller must print: 3725 gives "02:05".
std::string MinutesAndSeconds(int64_t seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace

double GameLogic::GetTimesTampNow() { return std::trunc(DataTimeToTimesTamp(DateTimeUtil::Now())); }
double GameLogic::DataTimeToTimesTamp(const DateTime& time) {
  return (time - DateTime::UnixEpoch()).TotalSeconds();
}
DateTime GameLogic::TimesTampToDataTime(double seconds) {
  return DateTime(1970, 1, 1, 8).AddSeconds(seconds);
}

std::string GameLogic::GetSceondsToSting(double seconds) {
  constexpr double Longest = 1e15;
  // The cap keeps the cast within int64_t for huge or infinite input; negative numbers and NaN
  // fail the comparison and count as 0.
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::min(seconds, Longest)) : 0;
  if (whole < SecondsPerHour) return MinutesAndSeconds(whole);
  return fmt::format("{}:{}", whole / SecondsPerHour, MinutesAndSeconds(whole));
}

int GameLogic::GetAspedtridio(int a, int b) { return std::min(a, b) > 0 ? std::gcd(a, b) : 0; }

std::string DisplayUtil::GetSecondsToSting(int seconds) {
  // The hours left after whole days: 183600 seconds are 2 days and 10800 seconds, shown as "2d
  // 3h".
  const int hours = seconds % SecondsPerDay / SecondsPerHour;
  if (seconds >= SecondsPerDay) return fmt::format("{}d {}h", seconds / SecondsPerDay, hours);
  // A negative count has no positive hours and is raised to 0, so it shows "00:00".
  return (hours > 0 ? fmt::format("{:02}:", hours) : "") + MinutesAndSeconds(std::max(seconds, 0));
}
