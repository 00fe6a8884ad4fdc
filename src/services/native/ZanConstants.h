#pragma once

#include <cstdint>

// Time constants that the game's rules share.
namespace ZanConstants {

// Date-time ticks in one second.
inline constexpr int64_t TicksToSeconds = 10'000'000;
inline constexpr int HintDiscountDuration = 3600;
inline constexpr int ThreeDaySecs = 259'200;
inline constexpr int OneDaySecs = 86'400;

}  // namespace ZanConstants
