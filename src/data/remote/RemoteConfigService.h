#pragma once

#include "core/Prelude.h"

namespace RemoteConfigService {

// Values from the service are in force.
inline bool IsFetchValueOK = false;

void Init();
// Ends when the service has answered or failed, or after five seconds; a later answer still counts.
Task<> Fetch();

}  // namespace RemoteConfigService
