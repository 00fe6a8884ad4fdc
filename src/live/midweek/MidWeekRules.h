#pragma once

#include "core/DOTimer.h"

// TODO(midweek)
namespace GameLogic {

inline void CheckMindWeekLastTime() {}
inline bool GetMindWeekIsPlaying(int) { return false; }
inline bool AddMidWeekRaceScore(int) { return false; }
inline Sprite GetFlowerBtnImage(int) { return Sprite::Load("common/gift"); }
inline Sprite GetCakeBtnImage(int) { return Sprite::Load("common/gift"); }
inline bool CheclMindWeekBtnCanShow() { return false; }
inline Ref<DOTimer> MidWeekLastDoTimer;

}  // namespace GameLogic
