/*
 * Decides whether the level in play should bring up the rating prompt.
 */
#include "play/rating/RatingRules.h"

#include "core/GameConfig.h"
#include "data/tables/LevelTables.h"
#include "play/BattleData.h"

bool GameLogic::CheckCanShowRate() {
  const BattleData& battle = BattleData::Instance();
  if (PlayerData::Get().IsRated() || !battle.NowLevelData) return false;
  const int level = battle.NowLevelData->Id;
  // `nowlevel` was copied from the player when the level was entered, so the comparison still
  // holds if the player's own level has since moved on.
  return level == battle.nowlevel && std::ranges::count(GameConfig::Rate::PopLevels, level) > 0;
}
