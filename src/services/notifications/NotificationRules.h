#pragma once

#include "core/Prelude.h"

// TODO(notifications)
namespace GameLogic {

inline void CheckIOSNotification() {}
inline bool CheckIosShowNotification() { return false; }

}  // namespace GameLogic
