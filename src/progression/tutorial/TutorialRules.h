#pragma once

#include "core/Prelude.h"

// TODO(tutorial)
namespace GameLogic {

inline bool CheckGuideCanShow(int) { return false; }
inline bool CheckButterFlyGuideCanshow() { return false; }
inline bool CheckBoardGuideCanshow() { return false; }
inline bool CheckTwoBoardGuideIsShow() { return false; }
inline bool CheckGoldLevelGuideCanshow() { return false; }
inline bool CheckGuideMedalGameUICanShow() { return false; }
inline bool CheckGuideMedalSettlementCanShow() { return false; }

}  // namespace GameLogic
