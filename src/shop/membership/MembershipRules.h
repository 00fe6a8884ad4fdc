#pragma once

#include "core/Prelude.h"

// TODO(membership)
namespace GameLogic {

inline bool CheckCanShowSubscriptionDaily() { return false; }
inline int CheckSubsIsValid() { return -1; }
inline bool IsOpenSubscriptionName() { return false; }

}  // namespace GameLogic
