#pragma once

#include "core/Prelude.h"

namespace NetworkTime {

// Asks the time server on a worker thread. Whole seconds since 1970 UTC; 0 when there is no answer.
Task<int64_t> GetTimestamp();
// 0 for anything but a server's full reply with a transmit time.
int64_t ParseReply(std::string_view reply);

}  // namespace NetworkTime
