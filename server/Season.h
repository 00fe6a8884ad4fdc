#pragma once

#include <cstdint>

namespace server {

enum class RaceType { Badge = 1, PraiseCombo = 2 };

// Times are milliseconds since 1970 UTC.
struct Season {
  int number = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  int64_t resultEndTime = 0;

  // The weekend whose results have not ended yet, on the local calendar: play from Friday 00:00 to
  // Monday 00:00, results until Wednesday 00:00.
  static Season Weekend(int64_t now);
  // As long as a weekend's, from any moment.
  static Season From(int64_t beginTime, int number);

  bool IsRunning(int64_t now) const { return beginTime <= now && now < endTime; }
};

}  // namespace server
