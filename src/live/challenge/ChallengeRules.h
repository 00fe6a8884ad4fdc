#pragma once

#include "core/Prelude.h"

// TODO(challenge)
namespace GameLogic {

inline int CheckDailyChallengeTsCanShow() { return -1; }
inline void EnterCopy(DateTime) {}

}  // namespace GameLogic
