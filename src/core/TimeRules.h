#pragma once

#include "core/Prelude.h"

namespace GameLogic {

// Whole seconds since 1970 on the local wall clock: the unit of offer, prompt and shop times.
double GetTimesTampNow();
double DataTimeToTimesTamp(const DateTime& time);
DateTime TimesTampToDataTime(double seconds);

// "1:02:05", "00:59"
std::string GetSceondsToSting(double seconds);
// The greatest common divisor; 0 unless both are positive.
int GetAspedtridio(int a, int b);

}  // namespace GameLogic

namespace DisplayUtil {

// "2d 3h", "01:02:05", "00:59"
std::string GetSecondsToSting(int seconds);

}  // namespace DisplayUtil
