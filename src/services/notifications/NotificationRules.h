#pragma once

#include "core/Prelude.h"

// TODO(notifications)
namespace GameLogic {

inline void CheckIOSNotification() {}

}  // namespace GameLogic
