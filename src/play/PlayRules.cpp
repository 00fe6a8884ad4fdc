/*
 * Answers small questions about progress and wealth from the tables, the save and the context of
 * play. It changes none of them; the only output besides the return values is the stage index.
 */
#include "play/PlayRules.h"

#include "core/GameConfig.h"
#include "core/TimeRules.h"
#include "data/save/OtherData.h"
#include "data/tables/GameTable.h"
#include "data/tables/LevelTables.h"
#include "data/tables/RewardTables.h"
#include "live/race/WeekendActivityData.h"

namespace GameLogic {

const ProgressRewardElement* GetRewardElementsByType(int Type, int nowsource, int& index, bool ismid) {
  const ProgressRewardElement* stage = nullptr;
  // Counts matching rows only, and stays -1 when the result is null.
  index = -1;
  for (const ProgressRewardElement& row : GetTable<ProgressRewardTable>().GetAllElement()) {
    const bool isOfLeague = ismid || row.LeagueType == WeekendActivityData::Get().League;
    if (row.EventType != Type || !isOfLeague) continue;
    stage = &row;
    ++index;
    // The rows must rise by target, as the first one above the score ends the search. With targets
    // 10, 20 and 30, a score of 10 gives the second row and index 1; a score of 30 gives the third
    // and index 2.
    if (row.TargetNum > nowsource) break;
  }
  return stage;
}

bool CheckNowLevelIsEnd() {
  const BattleData& battle = BattleData::Instance();
  // Before the first regular level both pointers are null, and the answer is no.
  return battle.NowLevelData && battle.NowChallengeChapter &&
         battle.NowChallengeChapter->EndLevel == battle.NowLevelData->Id;
}

bool CheckNowLevelIsLastLevel() {
  const BattleData& battle = BattleData::Instance();
  return battle.NowLevelData && battle.NowLevelData->Id == battle.nowlevel;
}

int GetCashValueCount() {
  const PlayerData& player = PlayerData::Get();
  // Hints count at their configured price, without the membership halving in Aid::Price.
  return player.Cash + GameConfig::HintCash() * player.HintNum +
         GameConfig::SuperHintCash() * player.SuperHintNum;
}

}  // namespace GameLogic
