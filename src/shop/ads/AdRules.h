#pragma once

#include "core/Prelude.h"

// TODO(ads)
namespace GameLogic {

inline bool CheckBannerCanShow() { return false; }

}  // namespace GameLogic
