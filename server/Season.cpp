#include "server/Season.h"

#include <cmath>

#include "engine/system/DateTime.h"

namespace server {
namespace {

using namespace engine;

constexpr int DaysOfPlay = 3;
constexpr int DaysUntilResultsEnd = 5;
constexpr int DaysPerWeek = 7;

DateTime LocalTime(int64_t time) { return DateTime::FromUnixMilliseconds(time).ToLocal(); }

// Days are added on the wall clock, so a change of daylight saving moves no deadline off midnight.
int64_t DaysAfter(const DateTime& time, int days) { return time.AddDays(days).ToUtc().ToUnixMilliseconds(); }

}  // namespace

Season Season::Weekend(int64_t now) {
  const DateTime firstFriday(2021, 1, 1, 0, 0, 0, DateKind::Local);
  const double days = (LocalTime(now) - firstFriday).TotalDays();
  const int week = static_cast<int>(std::floor((days - DaysUntilResultsEnd) / DaysPerWeek)) + 1;
  return From(DaysAfter(firstFriday, week * DaysPerWeek), week + 1);
}

Season Season::From(int64_t beginTime, int number) {
  const DateTime begin = LocalTime(beginTime);
  return {number, beginTime, DaysAfter(begin, DaysOfPlay), DaysAfter(begin, DaysUntilResultsEnd)};
}

}  // namespace server
