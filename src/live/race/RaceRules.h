#pragma once

#include "core/Prelude.h"

// TODO(race)
namespace GameLogic {

inline void CheckRaceNeedShowLastTime() {}
inline void CheckOpenRaceNeedShowLastTime() {}
inline void CheckRaceCanShow() {}
inline bool CheckActivityCanShow(int, bool) { return false; }
inline bool CheckShowFirstTS() { return false; }
inline bool CheckCanGetRankReward() { return false; }
inline int CheckMedalResult() { return 0; }

}  // namespace GameLogic
