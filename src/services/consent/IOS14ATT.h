#pragma once

#include "core/Prelude.h"

// TODO(consent)
namespace IOS14ATT {

inline void RequestTrackingAuthorization() {}

}  // namespace IOS14ATT
