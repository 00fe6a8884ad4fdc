#include "analytics/TrackHelper.h"

#include "core/GameConfig.h"
#include "data/tables/LevelTables.h"
#include "play/BattleData.h"

PuzzleType TrackHelper::GetRunningPuzzleType() {
  return BattleData::Instance().IsDailyChallenge() ? PuzzleType::DC : PuzzleType::Regular;
}

int TrackHelper::GetRunningPuzzleLevel() {
  const BattleData& battle = BattleData::Instance();
  if (battle.IsDailyChallenge()) return battle.DCNowLevelData() ? -battle.DCNowLevelData()->Id : 0;
  return battle.NowLevelData ? battle.NowLevelData->Id : 0;
}

bool TrackHelper::IsRegularReplay() { return GetRunningPuzzleLevel() < PlayerData::Get().Level; }

float TrackHelper::CalcHinNum() {
  const PlayerData& player = PlayerData::Get();
  const float hintPrice = GameConfig::HintCash();
  return GameConfig::SuperHintCash() / hintPrice * player.SuperHintNum + player.HintNum +
         player.Cash / hintPrice;
}
