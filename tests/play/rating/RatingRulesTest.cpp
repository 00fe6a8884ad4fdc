/*
 * Checks when the rating prompt may appear: the level in play has to be a prompt level and also
 * the player's newest, and a player who has rated is not asked again.
 */
#include "data/save/PlayerData.h"
#include "play/levels/InfinityLogic.h"
#include "play/levels/LevelEntry.h"
#include "play/rating/RatingRules.h"
#include "support/GameTest.h"

using RatingRulesTest = GameTest;

TEST_F(RatingRulesTest, PromptsOnlyOnItsLevelsWhenTheyAreTheNewest) {
  Start({.players = {"regular", R"({"PlayerData": {"IsRated": false}})"}});
  EXPECT_FALSE(GameLogic::CheckCanShowRate());
  const struct {
    // Level 12 is the newest but no prompt level, and 11 is a prompt level but only a replay once
    // 93 is the newest.
    int newest, inPlay;
    bool isDue;
  } cases[] = {{11, 11, true}, {12, 12, false}, {93, 11, false}, {93, 93, true}, {301, 301, true}};
  for (const auto& [newest, inPlay, isDue] : cases) {
    PlayerData::Get().Level = newest;
    GameLogic::SetLevelInPlay(InfinityLogic::Instance().GetLevelElement(inPlay));
    EXPECT_EQ(GameLogic::CheckCanShowRate(), isDue) << newest << " " << inPlay;
  }
  PlayerData::Get().SetIsRated(true);
  EXPECT_FALSE(GameLogic::CheckCanShowRate());
}
