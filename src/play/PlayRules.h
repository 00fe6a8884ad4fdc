#pragma once

#include "core/DateTimeUtil.h"
#include "play/BattleData.h"

struct ProgressRewardElement;

namespace GameLogic {

// The stage that a score is working toward, or the last when all are passed; null when the table has none.
// `Type` is the race's type, or 3 and 4 for the mid-week kinds, which have no leagues.
const ProgressRewardElement* GetRewardElementsByType(int Type, int nowsource, int& index, bool ismid);

// Whether the level in play is the last of its chapter, and whether it is the player's newest.
bool CheckNowLevelIsEnd();
bool CheckNowLevelIsLastLevel();
// The player's coins, plus the price of the hints in stock.
int GetCashValueCount();

// Fills in the day and the step of a level event, if a daily challenge is in play.
template <class Event>
void DescribeChallenge(Event& event) {
  const BattleData& battle = BattleData::Instance();
  if (!battle.IsDailyChallenge()) return;
  event.YmdDate = battle.ChallengeDay.DateKey();
  event.Step = battle.ChallengeIndex + 1;
  event.IsToday = battle.ChallengeDay.Date() == DateTimeUtil::Now().Date();
}

}  // namespace GameLogic
