#pragma once

#include "core/Prelude.h"

// TODO(bonus)
namespace GameLogic {

inline bool CheckDailWordCanShow() { return false; }
inline void CheckPausDailWordCanShow() {}

}  // namespace GameLogic
