/*
 * Makes a regular level the one in play by filling BattleData, then opens the board. EnterLevel
 * fills BattleData before it starts the board module, so the board starts with the new level
 * already in place.
 */
#include "play/levels/LevelEntry.h"

#include "data/tables/LevelTables.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/chapters/ChooseCopyMoDule.h"

void GameLogic::SetLevelInPlay(std::shared_ptr<const LevelElement> level) {
  const PlayerData& player = PlayerData::Get();
  BattleData& battle = BattleData::Instance();
  battle.CopyType = PuzzleMode::Regular;
  battle.OldCash = player.Cash;
  battle.nowlevel = player.Level;
  battle.NowLevelType = PlayerData::CheckThisLevelType(level->Id);
  battle.NowChallengeChapter = ChooseCopyMoDule::CheckThisCopyIsChapter(*level);
  // Moved last, since the lines above still read `level`, which must not be null.
  battle.NowLevelData = std::move(level);
}

void GameLogic::EnterLevel(std::shared_ptr<const LevelElement> level) {
  SetLevelInPlay(std::move(level));
  const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>();
  board->SetAniSpeed(1);
  board->StartModule();
  board->CheckShopGiftBtnOpen();
}
