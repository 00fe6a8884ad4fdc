/*
 * Copies the live board into plain records for saving, and rebuilds the board from them with the
 * tray counted afresh. The digest ties the saved cells to one map.
 */
#include "play/board/LevelArchive.h"

void LevelArchive::Eecode(const Board& board, std::string digest) {
  WordItemCtrlList.clear();
  for (const auto& cell : board.cells) WordItemCtrlList.push_back({cell->Pos.x, cell->Pos.y, *cell});
  ChooseItemCtrlsList = board.tray;
  NowSeleWordCtrlPos = board.selected.value_or(NowSeleWordCtrlPos);
  NowButterChooseWord = board.butterfly.value_or(NowButterChooseWord);
  LevelDataMD5Code = std::move(digest);
  NowChooseWord = board.currentWord;
}

// The tray is counted from the cells: a letter that was in flight at the last save is in neither.
LevelArchive::Board LevelArchive::Decode() const {
  Board board{.selected = NowSeleWordCtrlPos,
              .currentWord = NowChooseWord.value_or(""),
              .butterfly = NowButterChooseWord};
  for (const auto& [letter, count] : ChooseItemCtrlsList) board.tray[letter] = 0;
  for (const DicVecAndWordItemCtrl& saved : WordItemCtrlList) {
    WordItemData& cell = *board.cells.emplace_back(std::make_shared<WordItemData>(saved.value));
    cell.Pos = {saved.X, saved.Y};
    if (cell.IsLock) continue;
    ++board.tray[cell.Word];
    // The right letter is added and the placed one taken off: a cell for A that holds B gives A
    // one more and B one fewer.
    if (!cell.NowWord.empty()) --board.tray[cell.NowWord];
  }
  return board;
}

bool LevelArchive::CanResume(const std::string& digest) const {
  return LevelDataMD5Code == digest && !IsCompleted();
}

bool LevelArchive::IsCompleted() const {
  // An empty list also counts as completed, as all_of holds for no cells, so an archive without
  // cells is never resumed.
  return std::ranges::all_of(WordItemCtrlList,
                             [](const DicVecAndWordItemCtrl& cell) { return cell.value.IsLock; });
}

void LevelArchive::AfterLoad() {
  if (IsCompleted()) LevelDataMD5Code = "";
  Save();
}
