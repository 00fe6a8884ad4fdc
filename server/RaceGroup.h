#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/Json.h"
#include "server/Season.h"

namespace server {

struct Standing {
  std::string playerId;
  int score = 0;
  int64_t updateTimestamp = 0;
  MEMBERS(Standing, playerId, score, updateTimestamp);
};

// One player among simulated rivals. Nothing of a rival is stored: it all follows from these fields.
struct RaceGroup {
  // The game moves nobody between leagues in a smaller group.
  static constexpr int Size = 50;
  static constexpr int LeagueCount = 4;

  int id = 0;
  Season season;
  RaceType type = RaceType::Badge;
  // From 1.
  int league = 1;
  Standing player;

  // Best first. The player leads among equal scores, as in the game's own ranking.
  std::vector<Standing> Ranking(int64_t now) const;
};

}  // namespace server
