/*
 * Checks the stages, leagues, rank rewards and nicknames of the timed events. BestGains works out
 * from the maps and the lottery how many points one level or spin can bring, and CheckRaces passes
 * that on to CheckStages, which spaces the targets accordingly. The two races are checked for each
 * of the four leagues, the other two events once. New maps or lottery fields can therefore break
 * stages that passed before.
 */
#include "data/tables/RaceTables.h"
#include "data/tables/RewardTables.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

// The numbers are the EventType values in the tables. The races must stay in front, because
// CheckStages tells them apart by event <= ComboRace.
enum Event { BadgeRace = 1, ComboRace, Flowers, Cake };
constexpr int Leagues = 4;
constexpr int GroupSize = 50;
constexpr int RaceStages = 3;
constexpr int MidWeekStages = 5;
constexpr int HighestScore = 9999;
constexpr int HighestCombo = 8;
constexpr int None = -1;

// The most points that one level or one spin can bring, by event.
std::map<int, int> BestGains(const Content& content) {
  // Flowers has a fixed gain of 1, which nothing below raises.
  std::map<int, int> best{{Flowers, 1}};
  const auto raise = [&](Event event, int points) { best[event] = std::max(best[event], points); };
  for (const char* tableName : {"Level", "DCLevel"}) {
    for (const std::string& line : content.Lines(MapFile(tableName))) {
      const Json map = ParseJson(line);
      int words = 0, combos = 0, letters = 0;
      for (const Json& word : map.at("wordInfos")) {
        // The nth word adds n points, but never more than 8: ten words bring 36 for the first
        // eight and 16 for the other two, 52 in all.
        combos += std::min(++words, HighestCombo);
        letters += static_cast<int>(word.at("w").get<std::string>().size());
      }
      raise(BadgeRace, words);
      raise(ComboRace, combos);
      raise(Cake, letters);
    }
  }
  constexpr int BadgePoints = 4, ComboPoints = 5;
  for (const WeekendLotteryElement& field : content.Open<WeekendLotteryTable>()) {
    // A spin can beat the best level, so the larger of the two counts.
    if (field.RewardType == BadgePoints) raise(BadgeRace, field.RewardNum);
    if (field.RewardType == ComboPoints) raise(ComboRace, field.RewardNum);
  }
  return best;
}

// One gain pays one stage at most, so a stage that could be leapt over would be lost.
void CheckStages(const Sheet<ProgressRewardElement>& rows, Event event, int league, int bestGain) {
  const bool isRace = event <= ComboRace;
  // Events that are not races ignore the league, and the 0 passed for them shows up only in
  // messages.
  const auto stages = rows.Where(
      [&](const auto& row) { return row.EventType == event && (!isRace || row.LeagueType == league); });
  const int count = isRace ? RaceStages : MidWeekStages;
  rows.Expect(std::ssize(stages) == count,
              fmt::format("{} stages for event {}, league {}", count, int{event}, league));

  // The smallest target that the next stage may have.
  int lowest = 1;
  for (const ProgressRewardElement* stage : stages) {
    rows.Expect(*stage, IsBetween(stage->TargetNum, lowest, HighestScore - 1),
                fmt::format("a TargetNum from {} to {}", lowest, HighestScore - 1));
    // The ticket rule below means that a race stage needs coins or hints to pass both checks.
    rows.Expect(*stage, stage->CashNum + stage->HintNum + stage->SuperHintNum + stage->TicketNum > 0,
                "a reward");
    rows.Expect(*stage, !isRace || stage->TicketNum == 0, "no tickets, which a race never pays");
    // With a target of 10 and a best gain of 12, a player who still lacks that stage has at most 9
    // points and reaches at most 21. The next target must be 23 or more, so one gain cannot pass
    // both.
    lowest = stage->TargetNum + bestGain + 1;
  }
}

void CheckLeagues(const Sheet<RankGroupElement>& rows) {
  rows.ExpectIdsFromOne();
  rows.Expect(rows.Size() == Leagues, "4 leagues");
  for (const RankGroupElement& row : rows) {
    // Ids are known to run from 1 to 4 by now, so this fixes the RankLevel of each row as well.
    rows.Expect(row, row.RankLevel == row.Id && row.MinRank <= GroupSize,
                "leagues in order, for groups of 50");
    // The last rank to be promoted may not lie beyond MinRank. The highest league has -1 instead,
    // as there is nowhere to rise.
    rows.Expect(row, row.RankLevel == Leagues ? row.RankUp == None : IsBetween(row.RankUp, 1, row.MinRank),
                "promotion from every league but the highest");
    rows.Expect(row, row.RankDown == (row.RankLevel == 1 ? None : GroupSize),
                "demotion from every league but the lowest");
  }
}

// Ranks 1 to 3 have a medal each, 4 to 10 share type 4, and from 11 on there is none.
int MedalOf(int rank) { return rank > 10 ? None : std::min(rank, 4); }

void CheckRankRewards(const Sheet<RankRewardElement>& rows, Event race) {
  for (int rank = 1; rank <= GroupSize; ++rank) {
    // Bands may overlap; the last match in the file is the one whose medal is judged.
    const auto bands = rows.Where(
        [&](const auto& row) { return row.EventType == race && IsBetween(rank, row.MinRank, row.MaxRank); });
    // Must precede the next check, which needs a last band.
    rows.Expect(!bands.empty(), fmt::format("a reward for rank {} of race {}", rank, int{race}));
    rows.Expect(*bands.back(), bands.back()->MedalType == MedalOf(rank),
                fmt::format("MedalType {} for rank {}", MedalOf(rank), rank));
  }
}

void CheckNickNames(const Sheet<NickNameElement>& rows) {
  rows.Expect(rows.Size() >= 200, "200 or more names");
  for (const NickNameElement& row : rows) {
    // The limit is on characters, not bytes, so names with accents are not cut short by it.
    rows.Expect(row, IsBetween(static_cast<int>(Strings::CharacterCount(row.NickName)), 1, 15),
                "1 to 15 characters");
  }
}

}  // namespace

void CheckRaces(const Content& content) {
  // Computed once for all events, since it parses every map of both files.
  const std::map<int, int> bestGains = BestGains(content);
  const auto stages = content.Open<ProgressRewardTable>();
  for (const Event race : {BadgeRace, ComboRace}) {
    for (int league = 1; league <= Leagues; ++league) CheckStages(stages, race, league, bestGains.at(race));
    CheckRankRewards(content.Open<RankRewardTable>(), race);
  }
  for (const Event event : {Flowers, Cake}) CheckStages(stages, event, 0, bestGains.at(event));
  CheckLeagues(content.Open<RankGroupTable>());
  CheckNickNames(content.Open<NickNameTable>());
}

}  // namespace pack
