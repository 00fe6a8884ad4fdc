#pragma once

#include "core/Prelude.h"

// The trusted clock: corrected by network time, except in debug mode.
namespace DateTimeUtil {

inline bool IsDebug = false;

DateTime Now();
DateTime UtcNow();

inline int64_t GetTimeStamp(const DateTime& time) { return time.ToUnixMilliseconds(); }
inline int64_t GetCurrentMillisecondsInUTC() { return GetTimeStamp(UtcNow()); }
inline int64_t GetCurrentSecondsInUTC() { return GetCurrentMillisecondsInUTC() / 1000; }
DateTime GetLocalDateTime(int64_t timeStamp);

// Calendar days and months; the time of day does not count.
int CalcDiffDay(const DateTime& begin, const DateTime& end);
int CalcDiffMonth(const DateTime& begin, const DateTime& end);
int GetDaysInMonth(const DateTime& date);
DateTime SetDay(const DateTime& date, int day);

}  // namespace DateTimeUtil
