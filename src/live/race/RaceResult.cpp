/*
 * Pays out a finished race by its rank and returns what was earned. PayRaceResult looks up the
 * reward, adds the coins, records the honour, marks the race paid and saves, then draws cards and
 * sends the tracking events. Nothing here tests IsGetReward, so callers must do that first or the
 * coins are added again.
 */
#include "live/race/RaceResult.h"

#include "data/save/PlayerData.h"
#include "data/tables/RaceTables.h"
#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "progression/cards/CardMngLogic.h"
#include "track/RaceEvents.h"

namespace {

void SetHonorData(WeekendActivityData& race, bool hasMedal) {
  const HonorItemData honor{.League = race.LeaguePlayed(), .Rank = race.Rank, .GetTime = race.EndTime};
  // The red dot waits for the medal's flight.
  if (hasMedal) race.AddHonorData(honor, /*refresh=*/false);
  // Pairs compare league first, then rank, negated because a lower rank is better: league 3 at
  // rank 8 gives (3, -8) and beats (2, -1). On a tie the older honour stays. A season without a
  // medal can be the best one too.
  const auto merit = [](const HonorItemData& of) { return std::pair(of.League, -of.Rank); };
  if (!race.BestHonorData || merit(honor) > merit(*race.BestHonorData)) race.BestHonorData = honor;
}

WeekendActivityLeagueChange ChangeOf(int move) {
  using enum WeekendActivityLeagueChange;
  if (move == 0) return NoChange;
  return move > 0 ? Up : Down;
}

void ReportFinish(const WeekendActivityData& race) {
  // A start level of -1 means none was noted, and subtracting it would report a wrong count.
  const bool hasPlayedLevels = race.ActivityOpenStartLevel != -1;
  WeekendActivityFinishTrackEvent{
      .WeekendActivityType = race.Type,
      .League = race.LeaguePlayed(),
      .Times = race.Times,
      .GroupId = race.GroupID,
      .Score = race.Score,
      .Rank = race.Rank,
      .RewardStage = race.GetRewardIndex + 1,
      .LeagueChange = ChangeOf(race.IsLevelUp),
      .LevelNum = hasPlayedLevels ? PlayerData::Get().Level - race.ActivityOpenStartLevel : 0,
      .SpinTicketNum = race.UseTicketNum,
      .SpinRVNum = race.AllWatchVideoNum}
      .Trigger();
}

}  // namespace

RaceResult PayRaceResult() {
  WeekendActivityData& race = WeekendActivityData::Get();
  RaceResult result;
  if (const RankRewardElement* reward = GameLogic::GetRankRewardData(race.Type, race.Rank)) {
    result.coins = reward->CashNum;
    result.medalType = reward->MedalType;
  }

  // Must be read before AddCash, or the old amount would already contain the reward.
  result.oldCash = BattleData::Instance().OldCash = PlayerData::Get().Cash;
  PlayerData::Get().AddCash(result.coins, /*refreshall=*/true);
  SetHonorData(race, result.HasMedal());
  BattleData::Instance().OldCash = PlayerData::Get().Cash;
  race.IsGetReward = true;
  race.Save();
  WeekendActivityRankRewardTrackEvent{.RewardCash = result.coins, .Rank = race.Rank}.Trigger();

  if (race.Rank <= Race::LastRankWithCard) {
    result.cards = CardMngLogic::Instance().GetWeemendActivityCards(race.LeaguePlayed());
  }
  ReportFinish(race);
  if (result.HasMedal()) TaskMedalTrackEvent{}.Trigger();
  return result;
}
