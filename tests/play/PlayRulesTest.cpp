/*
 * Checks which reward stage a score falls in, for a player whose record puts them in league 2.
 */
#include "data/tables/RewardTables.h"
#include "play/PlayRules.h"
#include "support/GameTest.h"

using PlayRulesTest = GameTest;

TEST_F(PlayRulesTest, AStageIsPassedOnceTheScoreReachesItsTarget) {
  Start({.players = {"regular", R"({"WeekendActivityData": {"League": 2}})"}});
  int index = -1;
  const ProgressRewardElement* first = GameLogic::GetRewardElementsByType(1, 0, index, false);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(first->LeagueType, 2);
  EXPECT_EQ(GameLogic::GetRewardElementsByType(1, first->TargetNum - 1, index, false), first);
  GameLogic::GetRewardElementsByType(1, first->TargetNum, index, false);
  EXPECT_EQ(index, 1);

  // A score beyond the last target still yields the last stage, the same one as a point below its
  // target; an unknown type yields null.
  const ProgressRewardElement* last = GameLogic::GetRewardElementsByType(3, 1'000'000, index, true);
  EXPECT_EQ(GameLogic::GetRewardElementsByType(3, last->TargetNum - 1, index, true), last);
  EXPECT_EQ(GameLogic::GetRewardElementsByType(9, 0, index, true), nullptr);
}
