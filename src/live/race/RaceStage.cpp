/*
 * Pays the chest stages that a race score reaches and marks them as paid. PayRaceStageReachedBy
 * finds the stage from the score before the latest points and leaves the decision to PayRaceStage,
 * which checks the current score.
 */
#include "live/race/RaceStage.h"

#include "data/save/PlayerData.h"
#include "data/tables/RewardTables.h"
#include "live/race/WeekendActivityData.h"
#include "play/PlayRules.h"
#include "track/RaceEvents.h"

bool GameLogic::PayRaceStage(const ProgressRewardElement& stage, int index) {
  WeekendActivityData& race = WeekendActivityData::Get();
  // GetRewardIndex is the highest stage paid, not a list: once stage 2 is paid, 0 and 1 are
  // refused. Stages must therefore be paid in rising order.
  if (race.GetRewardIndex >= index || race.Score < stage.TargetNum) return false;

  PlayerData& player = PlayerData::Get();
  if (stage.CashNum > 0) player.AddCash(stage.CashNum, /*refreshall=*/false);
  if (stage.HintNum > 0) player.AddHint(stage.HintNum, /*refreshall=*/true);
  if (stage.SuperHintNum > 0) player.AddSuperHint(stage.SuperHintNum, /*refreshall=*/true);
  race.GetRewardIndex = index;
  race.Save();
  WeekendActivityStageRewardTrackEvent{.RewardCash = stage.CashNum,
                                       .HintNum = stage.HintNum,
                                       .SuperHintNum = stage.SuperHintNum,
                                       .Stage = index + 1}
      .Trigger();
  return true;
}

bool GameLogic::PayRaceStageReachedBy(int points) {
  const WeekendActivityData& race = WeekendActivityData::Get();
  int index = 0;
  // Score already holds the new points: at 32 after winning 5, the search starts from 27. The call
  // fills in index, and one call pays one stage at most.
  const auto* stage =
      GetRewardElementsByType(static_cast<int>(race.Type), race.Score - points, index, /*ismid=*/false);
  return stage && PayRaceStage(*stage, index);
}

int GameLogic::CashOf(const std::vector<const ProgressRewardElement*>& stages) {
  int cash = 0;
  for (const ProgressRewardElement* stage : stages) cash += stage->CashNum;
  return cash;
}
