/*
 * Shows the guides that explain the cells of the board. Each guide chooses its text, its cells and
 * the setting that records it, and ExplainCells does the rest: it shows the box, lifts the cells
 * and ends the guide on the confirm button.
 */
#include "progression/tutorial/GuideModule.h"

#include "data/save/OtherData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/board/LoadTestDta.h"
#include "play/board/WordItemCtrl.h"

namespace {

// Onto the tray, clear of the grid.
constexpr float BoxDrop = -300;

GameLogicCtrl& Board() { return *GetModule<GameLogicCtrl>(); }

// Finds the first word that has both Boardlevel and Normal cells, so a word that is wholly one or
// the other does not serve. If there is none the result is empty, and the guide shows its text
// with nothing lifted.
GameLogicCtrl::Cells FirstPartlyCoveredWord() {
  for (const WordInfo& word : LoadTestDta::Instance().Data.wordInfosList) {
    const GameLogicCtrl::Cells cells = Board().CellsOf(word.w);
    const auto has = [&](LevelType type) {
      return std::ranges::any_of(cells, [type](const auto& cell) { return cell->Data->Type == type; });
    };
    if (has(LevelType::Boardlevel) && has(LevelType::Normal)) return cells;
  }
  return {};
}

// The count has to equal ChainedBoards exactly; a word with another number of boards is passed
// over.
GameLogicCtrl::Cells FirstChainedWord() {
  for (const auto& [word, boards] : Board().BoardNumDic) {
    if (boards == WordItemData::ChainedBoards) return Board().CellsOf(word);
  }
  return {};
}

}  // namespace

// `cells` may be empty, as it is for the coin word, whose cells would give the answer away.
// `record` is run by the ending, not here.
void GuideModule::ExplainCells(const std::string& text, const Cells& cells, Action record) {
  View->ShowBox(text);
  View->MoveBox(BoxDrop);
  // The board and the tray with its aids fill the screen between them.
  View->RestOverScreen();
  for (const auto& cell : cells) Lift(cell);
  EndOn(View->GotitBtn, std::move(record), Closing());
}

void GuideModule::InitErrorGuide() {
  Cells cells;
  // The wrong cells are kept by word and are joined here, so that one guide lifts those of all
  // words together.
  for (const auto& [word, wrong] : Board().ErrorItemDatas)
    cells.insert(cells.end(), wrong.begin(), wrong.end());
  ExplainCells("Tap the incorrectly spelt letter to remove it.", cells,
               Setting(&OtherData::ErrorGuideIsShow));
}

void GuideModule::InitButterFlyGuide() {
  ExplainCells(
      "Find words where the butterfly is resting! The more butterflies you catch, the more coins you get.",
      Board().CellsOf(Board().NowSelectWords), Setting(&OtherData::ButterFlyGuideIsShow));
}

void GuideModule::InitGoldLevelGuide() {
  ExplainCells("Find the coin word to earn bonus coins.", {}, Setting(&OtherData::GoldLevelGuideIsShow));
}

void GuideModule::InitBoardGuide() {
  ExplainCells("Complete the adjacent word to eliminate the wooden blocks.", FirstPartlyCoveredWord(),
               Setting(&OtherData::BoardGuideIsShow));
}

void GuideModule::InitTwoBoardGuide() {
  ExplainCells("Eliminate the chained wooden blocks by building 2 adjacent words.", FirstChainedWord(),
               Setting(&OtherData::TwoBoardGuideIsShow));
}
