#pragma once

#include <optional>

#include "server/Database.h"
#include "server/RaceGroup.h"
#include "server/Request.h"

namespace server {

// The weekend race: its calendar, and each player's group and score.
class Race {
 public:
  explicit Race(Database& database);

  // Unless a season is running, opens an extra one, which stands in for the calendar until its results end.
  void StartNow(int64_t now);

  engine::Json GetCurActivityInfo(const Request& request);
  engine::Json UpdateScore(const Request& request);
  // Empty for a player who has not joined.
  engine::Json GetGroupRankInfo(const Request& request);

 private:
  Season SeasonAt(int64_t now);
  std::optional<RaceGroup> FindGroup(const Season& season, RaceType type, const std::string& playerId);

  Database& database_;
};

}  // namespace server
