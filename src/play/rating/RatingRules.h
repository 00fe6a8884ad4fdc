#pragma once

#include "core/Prelude.h"

// TODO(rating)
namespace GameLogic {

inline bool CheckCanShowRate() { return false; }

}  // namespace GameLogic
