#pragma once

#include "core/Prelude.h"

// TODO(midweek)
namespace GameLogic {

inline void CheckMindWeekLastTime() {}
inline bool GetMindWeekIsPlaying(int) { return false; }
inline bool AddMidWeekRaceScore(int) { return false; }
inline Sprite GetFlowerBtnImage(int) { return Sprite::Load("common/gift"); }

}  // namespace GameLogic
