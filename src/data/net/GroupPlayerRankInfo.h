#pragma once

#include "core/Prelude.h"

// One member of the player's race group, as the server sends it.
struct GroupPlayerRankInfo {
  std::string playerId;
  int score = 0;
  int64_t updateTimestamp = 0;  // Of the last score, in milliseconds since 1970 UTC.
  MEMBERS(GroupPlayerRankInfo, playerId, score, updateTimestamp);
};
