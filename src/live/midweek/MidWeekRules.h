#pragma once

#include "core/Prelude.h"

// TODO(midweek)
namespace GameLogic {

inline void CheckMindWeekLastTime() {}
inline bool GetMindWeekIsPlaying(int) { return false; }

}  // namespace GameLogic
