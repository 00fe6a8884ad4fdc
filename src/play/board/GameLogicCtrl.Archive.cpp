/*
 * Writes the running level to its archive and builds the board again from it. Archive() chooses
 * where a level is kept, and the other methods do nothing when it answers null, except Restore,
 * which needs CanRestore to have answered true first. Restoring creates the cells and the tray,
 * takes over the counters, and then judges the board as if it had just been played.
 */
#include "play/board/GameLogicCtrl.h"

#include "data/save/DataMng.h"
#include "live/challenge/DCLevelArchive.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "play/board/LoadTestDta.h"

namespace {

std::optional<Vec2> PosOf(const GameLogicCtrl::Cell& cell) {
  return cell ? std::optional(cell->Data->Pos) : std::nullopt;
}

}  // namespace

// The daily challenge has an archive of its own. Otherwise only a new level has one; null means
// that the level is neither saved nor resumed.
LevelArchive* GameLogicCtrl::Archive() const {
  const BattleData& battle = BattleData::Instance();
  if (battle.IsDailyChallenge()) return battle.mDCLevelArchive.get();
  return IsNewLevel() ? &DataMng::Instance().LevelArchiveData() : nullptr;
}

bool GameLogicCtrl::CanRestore() const {
  LevelArchive* archive = Archive();
  if (!archive) return false;
  // The challenge's archive is read from storage here, whereas the other is used as DataMng holds
  // it.
  if (BattleData::Instance().IsDailyChallenge()) DataMng::Load(*archive);
  return archive->CanResume(LoadTestDta::Instance().Digest());
}

void GameLogicCtrl::Restore() {
  const LevelArchive& archive = *Archive();
  const LevelArchive::Board board = archive.Decode();
  LoadTestDta::Instance().WordItemDataList = board.cells;
  AddChildOnWordItemCtrl(board.cells);
  AddChildOnChooseItemCtrl(board.tray);
  NowSelectWords = board.currentWord;
  const Cell butterfly = GetWordItemCtrlByPos(*board.butterfly);
  // The saved place counts only if its cell is still marked as the butterfly's.
  if (butterfly && butterfly->Data->Type == LevelType::ButterFly) NowButtFlySeleWordCtrl = butterfly;

  NoClearWrongCount = archive.NoClearWrongCount;
  RaceGetNum = archive.RaceGetNum;
  MidWeekGetNum = archive.MidWeekGetNum;
  BoardNumDic = archive.BoardNumDic;
  ThisLevelError = archive.ThisLevelError;
  SaveCombo = archive.SaveCombo;
  DataContinuouNum = archive.DataContinuouNum;
  HintsInFlight = archive.HintsInFlight;
  // Must follow the copying of the counters above, because it may set two of them back to 0.
  AdoptEventKinds();

  LandHintsInFlight();
  SelectWordItemCtrl(GetWordItemCtrlByPos(*board.selected));
  JudgeRestoredBoard();
}

void GameLogicCtrl::JudgeRestoredBoard() {
  // A full board needs no selection, so it goes straight to the check.
  if (IsFilledIn()) return CheckWordsOK(/*checkall=*/false);

  if (BattleData::Instance().IsDailyChallenge() || !HasOpenSelection()) ChangeChoosePos();
  if (!NowSeleWordCtrl) FintFirstChoose();
  CheckWordsOK(/*checkall=*/true);
  // This count is not restored from the archive but taken from the list of right words after the
  // check.
  allOkNum = static_cast<int>(RightList.size());
}

// Points that were earned under another kind of event do not carry over.
void GameLogicCtrl::AdoptEventKinds() {
  LevelArchive* archive = Archive();
  if (!archive) return;
  const MidWeekKind midWeek = MidWeekActivityData::Get().MidWeekType;
  const WeekendActivityType race = WeekendActivityData::Get().Type;
  // Stores the present kind and compares it with the one saved before, in one step.
  if (std::exchange(archive->WeekMidType, midWeek) != midWeek) MidWeekGetNum = 0;
  if (std::exchange(archive->m_WeekendActivityType, race) != race) RaceGetNum = 0;
}

void GameLogicCtrl::SaveThisLevelArchive() {
  // While a hold is in force, a save is only noted down. HeldBoardSaves makes up for it.
  if (boardSavesHeld_ > 0) {
    isBoardSaveDue_ = true;
    return;
  }
  LevelArchive* archive = Archive();
  if (!archive) return;
  const LoadTestDta& model = LoadTestDta::Instance();
  LevelArchive::Board board{.cells = model.WordItemDataList,
                            .selected = PosOf(NowSeleWordCtrl),
                            .currentWord = NowSelectWords,
                            .butterfly = PosOf(NowButtFlySeleWordCtrl)};
  for (const auto& [letter, button] : ChooseItemCtrlsList) board.tray[letter] = button->NumCount;
  // A completed level keeps no digest, so that nothing resumes it.
  archive->Eecode(board, GamePlaying ? model.Digest() : "");

  archive->RaceGetNum = RaceGetNum;
  archive->MidWeekGetNum = MidWeekGetNum;
  archive->NoClearWrongCount = NoClearWrongCount;
  archive->BoardNumDic = BoardNumDic;
  archive->ThisLevelError = ThisLevelError;
  archive->DataContinuouNum = DataContinuouNum;
  archive->SaveCombo = SaveCombo;
  archive->HintsInFlight = HintsInFlight;
  archive->Save();
}

GameLogicCtrl::HeldBoardSaves::~HeldBoardSaves() {
  // Holds may nest, and only the end of the last one saves. Three requests under two holds thus
  // lead to one write, and no request leads to none.
  if (--board_.boardSavesHeld_ == 0 && std::exchange(board_.isBoardSaveDue_, false)) {
    board_.SaveThisLevelArchive();
  }
}

void GameLogicCtrl::ClearLevelArchive() {
  LevelArchive* archive = Archive();
  if (!archive) return;
  archive->LevelDataMD5Code = "";
  archive->Save();
}

// Also overwrites NowSelectWords with the archived word, so it is more than a getter.
LevelArchive& GameLogicCtrl::GetThisLevelArchive() {
  LevelArchive& archive = DataMng::Instance().LevelArchiveData();
  NowSelectWords = archive.Decode().currentWord;
  return archive;
}

// Removes the file only; the archive that DataMng holds in memory is not changed here.
void GameLogicCtrl::DeleteThisLevelArchive() { Files::Remove(Files::DataFolder() / "Leveldata.bin"); }
