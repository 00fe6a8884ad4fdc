/*
 * Checks the calendar of race seasons, the rankings within them and how both come through a
 * restart. Tests set now_, which the server reads as its clock, and ask again; SeasonAt also moves
 * that clock, whereas Upload, Ranking and Scores work at the time it already shows. The dates are
 * local ones across a clock change, so a season reckoned in fixed 24-hour days would miss its
 * bounds by an hour.
 */
#include <cstdlib>

#include "server/RaceGroup.h"
#include "server/ServerTest.h"

namespace server {
namespace {

// A zone whose clocks go forward on Sunday 2027-03-14, in the middle of a race.
void UseNewYorkTime() {
  setenv("TZ", "America/New_York", 1);
  tzset();
}

// Gives the UTC milliseconds of a local hour. March(15) - March(12) is 71 hours, not 72, because
// the 14th has only 23.
int64_t March(int day, int hour = 0) {
  return DateTime(2027, 3, day, hour, 0, 0, DateKind::Local).ToUtc().ToUnixMilliseconds();
}

class RaceTest : public ServerTest {
 protected:
  static void SetUpTestSuite() { UseNewYorkTime(); }

  Json SeasonAt(int64_t time, int strategy = 3) {
    now_ = time;
    return Call("Activity/getCurActivityInfo", {{"strategy", strategy}});
  }
  static Json Entry(int score, int league = 1) {
    return {{"strategy", 3}, {"playerId", "ME"}, {"league", league}, {"score", score}};
  }
  Json Upload(int score, int league = 1) { return Call("Activity/updateScore", Entry(score, league)); }
  Json Ranking() { return Call("Activity/getGroupRankInfo", Entry(0)); }

  // Keyed by player id, so two rows with one id would shrink the map, which the check for 50
  // entries relies on.
  std::map<std::string, int> Scores() {
    std::map<std::string, int> scores;
    for (const Standing& row : FromJson<std::vector<Standing>>(Ranking())) scores[row.playerId] = row.score;
    return scores;
  }
};

TEST_F(RaceTest, ASeasonStandsFromWednesdayToWednesday) {
  // The 10th is a Wednesday: the season is announced then, takes scores from Friday the 12th to
  // Monday the 15th and shows results until Wednesday the 17th.
  const Json season = SeasonAt(March(10));
  EXPECT_EQ(season["beginTime"], March(12));
  EXPECT_EQ(season["endTime"], March(15));
  EXPECT_EQ(season["resultEndTime"], March(17));
  EXPECT_EQ(Post("Activity/updateScore", DumpJson(Entry(1))).status, 409);
  // The end is exclusive: the last millisecond before the 17th still belongs to this season, and
  // the 17th itself to the next.
  for (const int64_t time : {March(12), March(15), March(17) - 1}) EXPECT_EQ(SeasonAt(time), season);

  const Json next = SeasonAt(March(17));
  EXPECT_EQ(next["times"], season["times"].get<int>() + 1);
  // Under strategy 3 the type alternates between 1 and 2, and 3 minus one gives the other.
  // Strategies 1 and 2 keep to their own type.
  EXPECT_EQ(next["type"], 3 - season["type"].get<int>());
  for (const int strategy : {1, 2}) EXPECT_EQ(SeasonAt(March(17), strategy)["type"], strategy);
}

TEST_F(RaceTest, AnExtraSeasonStartsAtOnceAndOutlivesARestart) {
  const Json announced = SeasonAt(March(10, 9));
  server_->StartRaceNow();
  const Json extra = SeasonAt(March(10, 9));
  EXPECT_LT(extra["beginTime"], now_.load());
  EXPECT_NE(extra["times"], announced["times"]);

  now_ = March(11);
  Restart();
  // The extra season still stands, so this second start must not replace it, even after the
  // restart.
  server_->StartRaceNow();
  EXPECT_EQ(SeasonAt(extra["resultEndTime"].get<int64_t>() - 1), extra);
  // Once the extra season is over, the announced one is back unchanged.
  EXPECT_EQ(SeasonAt(extra["resultEndTime"]), announced);
}

TEST_F(RaceTest, TheRankingIsFullAndAgreesWithMyRank) {
  now_ = March(13);
  const Json groupId = Upload(1)["groupId"];
  // Borrowing a rival's score brings about a tie in the second round.
  const int tied = Ranking()[20]["score"];
  for (const int score : {0, tied, 100'000}) {
    const Json result = Upload(score);
    const auto rows = FromJson<std::vector<Standing>>(Ranking());
    // Only higher scores count as ahead, so the player stands before rivals with the same score.
    // With 7 rows ahead, myRank is 8 and rows.at(7) is the player. A lower upload also replaces a
    // higher one, as the 0 after the 1 shows.
    const auto ahead = std::ranges::count_if(rows, [&](const Standing& row) { return row.score > score; });
    EXPECT_EQ(result, Json({{"groupId", groupId}, {"myRank", ahead + 1}}));
    EXPECT_EQ(rows.at(ahead).playerId, "ME");
    EXPECT_EQ(rows.at(ahead).score, score);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &Standing::score));
    EXPECT_EQ(Scores().size(), 50u);
  }
}

TEST_F(RaceTest, RivalsGainUntilTheEndAndThenFreeze) {
  now_ = March(12);
  const Json groupId = Upload(10)["groupId"];
  const auto atStart = Scores();
  now_ = March(15);
  const auto atEnd = Scores();
  for (const auto& [id, score] : atStart) {
    EXPECT_GT(score, 0);
    // The player's own score moves only by uploads and is left out.
    if (id != "ME") EXPECT_GT(atEnd.at(id), score);
  }

  const Json results = Ranking();
  // An hour before the results close, neither a restart nor an upload for another league may
  // change the group or its table.
  now_ = March(16, 23);
  Restart();
  EXPECT_EQ(Upload(10, /*league=*/2)["groupId"], groupId);
  EXPECT_EQ(Ranking(), results);

  // The 19th is the Friday on which the next race opens. There is no ranking until the first
  // upload, which brings a new group.
  now_ = March(19);
  EXPECT_TRUE(Ranking().empty());
  EXPECT_NE(Upload(1)["groupId"], groupId);
}

}  // namespace
}  // namespace server
