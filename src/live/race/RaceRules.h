#pragma once

#include "core/Prelude.h"

enum class RaceState {
  Locked = -2,
  Over,
  RunningJoined,
  RunningNotJoined,
  ResultsJoined,
  ResultsNotJoined,
  NotStarted,
  RunningUngrouped
};

// TODO(race)
namespace GameLogic {

inline void CheckRaceNeedShowLastTime() {}
inline void CheckOpenRaceNeedShowLastTime() {}
inline void CheckRaceCanShow() {}
inline bool CheckActivityCanShow(int, bool) { return false; }
inline bool CheckShowFirstTS() { return false; }
inline bool CheckCanGetRankReward() { return false; }
inline int CheckMedalResult() { return 0; }
inline RaceState GetNowRaceType() { return RaceState::Locked; }
inline bool CheckActivityBtnCanShow() { return false; }
inline bool CheckjoinRace() { return false; }

}  // namespace GameLogic
