/*
 * Finds the season for a given moment, records one score per player, season and race type, and
 * ranks that player among simulated rivals. Each request first goes through SeasonAt, which
 * prefers an extra season to the calendar's weekend. Only UpdateScore creates a player's row, and
 * the id of that row becomes the group id from which the rivals are generated. Rankings are worked
 * out anew on each call and never stored.
 */
#include "server/Race.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

using namespace engine;

// The strategies below it name their race type.
constexpr int InTurnStrategy = 3;
// Far above any weekend's number.
constexpr int FirstExtraSeason = 1'000'000;
// The game counts a race as running only after its begin time.
constexpr int64_t HeadStartMilliseconds = 60'000;

// Strategies 1 and 2 are the race types themselves. Strategy 3 alternates by season number: season
// 7 is a badge race, season 8 a combo race.
RaceType TypeOf(const Request& request, const Season& season) {
  const int strategy = request.Number("strategy", static_cast<int>(RaceType::Badge), InTurnStrategy);
  if (strategy != InTurnStrategy) return static_cast<RaceType>(strategy);
  return season.number % 2 != 0 ? RaceType::Badge : RaceType::PraiseCombo;
}

}  // namespace

Race::Race(Database& database) : database_(database) {
  database_.Run("CREATE TABLE IF NOT EXISTS extra_seasons (id INTEGER PRIMARY KEY, begin_time INTEGER)");
  // The UNIQUE constraint is what sends a second score to the ON CONFLICT branch in UpdateScore.
  database_.Run(
      "CREATE TABLE IF NOT EXISTS race_groups (id INTEGER PRIMARY KEY, season INTEGER, type INTEGER, "
      "player_id TEXT, league INTEGER, score INTEGER, update_time INTEGER, "
      "UNIQUE (season, type, player_id))");
}

void Race::StartNow(int64_t now) {
  // A season in its results phase is not running, so a new one can open over it.
  if (SeasonAt(now).IsRunning(now)) return;
  database_.Run("INSERT INTO extra_seasons (begin_time) VALUES (?)", {now - HeadStartMilliseconds});
}

Json Race::GetCurActivityInfo(const Request& request) {
  const Season season = SeasonAt(request.Now());
  return {{"type", ToJson(TypeOf(request, season))},
          {"times", season.number},
          {"beginTime", season.beginTime},
          {"endTime", season.endTime},
          {"resultEndTime", season.resultEndTime}};
}

// The results phase still takes scores: points won offline arrive late. The league is that of the first
// call, since the game may already have moved the player on.
Json Race::UpdateScore(const Request& request) {
  const Season season = SeasonAt(request.Now());
  const RaceType type = TypeOf(request, season);
  const std::string playerId = request.Id("playerId");
  const int league = request.Number("league", 1, RaceGroup::LeagueCount);
  const int score = request.Number("score", 0, std::numeric_limits<int>::max());
  // The last check before the write, so a refused request leaves no row behind.
  if (request.Now() < season.beginTime) throw Refusal(Status::Conflict, "the race has not begun");

  // A repeat changes only score and time, so the id and with it the rivals stay the same. An equal
  // score keeps its old time; a different one replaces the stored score even if lower, such as 90
  // after 120.
  database_.Run(
      "INSERT INTO race_groups (season, type, player_id, league, score, update_time) "
      "VALUES (?, ?, ?, ?, ?, ?) "
      "ON CONFLICT DO UPDATE SET score = excluded.score, update_time = excluded.update_time "
      "WHERE score != excluded.score",
      {season.number, static_cast<int>(type), playerId, league, score, request.Now()});

  // The row exists by now, whether just inserted or already there, so value() has something to
  // return.
  const RaceGroup group = FindGroup(season, type, playerId).value();
  const std::vector<Standing> ranking = group.Ranking(request.Now());
  const auto place = std::ranges::find(ranking, playerId, &Standing::playerId);
  // Ranking always includes the player. Positions count from 0 and ranks from 1, so the first row
  // gives 1.
  return {{"groupId", group.id}, {"myRank", place - ranking.begin() + 1}};
}

Json Race::GetGroupRankInfo(const Request& request) {
  const Season season = SeasonAt(request.Now());
  const std::optional<RaceGroup> group = FindGroup(season, TypeOf(request, season), request.Id("playerId"));
  return group ? ToJson(group->Ranking(request.Now())) : Json::array();
}

Season Race::SeasonAt(int64_t now) {
  // Only the newest extra season that has begun is considered.
  const auto rows = database_.Run(
      "SELECT id, begin_time FROM extra_seasons WHERE begin_time <= ? ORDER BY id DESC LIMIT 1", {now});
  if (rows.empty()) return Season::Weekend(now);
  // The row with id 1 becomes season 1,000,001, so its groups never mix with a weekend's in
  // race_groups.
  const Season extra =
      Season::From(rows[0].Number(1), FirstExtraSeason + static_cast<int>(rows[0].Number(0)));
  // Compares with the end of the results, not of play, so players can still see the outcome of an
  // extra season before the calendar returns.
  return now < extra.resultEndTime ? extra : Season::Weekend(now);
}

std::optional<RaceGroup> Race::FindGroup(const Season& season, RaceType type, const std::string& playerId) {
  const auto rows = database_.Run(
      "SELECT id, league, score, update_time FROM race_groups "
      "WHERE season = ? AND type = ? AND player_id = ?",
      {season.number, static_cast<int>(type), playerId});
  if (rows.empty()) return std::nullopt;
  const Database::Row& row = rows[0];
  return RaceGroup{.id = static_cast<int>(row.Number(0)),
                   .season = season,
                   .type = type,
                   .league = static_cast<int>(row.Number(1)),
                   .player = {playerId, static_cast<int>(row.Number(2)), row.Number(3)}};
}

}  // namespace server
