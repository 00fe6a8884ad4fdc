/*
 * Answers questions about the cells of a word for the rest of the board logic. Nearly all of them
 * start from CellsOf, which reads the index built by IndexCells and otherwise looks the cells up
 * through the level data. Cells come in a list of their own, so callers may trim it freely. A
 * search without a match answers null or an empty list.
 */
#include "play/board/GameLogicCtrl.h"

#include "play/board/LoadTestDta.h"

namespace {

using Cell = GameLogicCtrl::Cell;
using Cells = GameLogicCtrl::Cells;

Cell FirstFrom(const Cells& cells, int start, bool (WordItemCtrl::*matches)() const) {
  for (size_t i = start; i < cells.size(); ++i) {
    if ((*cells[i].*matches)()) return cells[i];
  }
  return nullptr;
}

Cells Tail(Cells cells, int start) {
  // A start beyond the end leaves an empty list instead of erasing too far.
  cells.erase(cells.begin(), cells.begin() + std::min<size_t>(start, cells.size()));
  return cells;
}

}  // namespace

LevelData1& GameLogicCtrl::Map() { return LoadTestDta::Instance().Data; }

Cell GameLogicCtrl::GetWordItemCtrlByPos(Vec2 pos) const {
  const auto found =
      std::ranges::find_if(WordItemCtrlList, [&](const Cell& cell) { return cell->Data->Pos == pos; });
  return found == WordItemCtrlList.end() ? nullptr : *found;
}

void GameLogicCtrl::IndexCells() {
  // Cleared first because CellsOf prefers the index: old entries would keep answering with the
  // previous cells. It has to run again whenever the cells are replaced.
  cellsByWord_.clear();
  for (const WordInfo& word : Map().wordInfosList) {
    if (!cellsByWord_.contains(word.w)) cellsByWord_.emplace(word.w, CellsOf(word.w));
  }
}

Cells GameLogicCtrl::CellsOf(const std::string& word) const {
  if (const auto indexed = cellsByWord_.find(word); indexed != cellsByWord_.end()) return indexed->second;
  Cells cells;
  if (word.empty()) return cells;
  for (const auto& data : LoadTestDta::Instance().GetWordsByName(word)) {
    cells.push_back(GetWordItemCtrlByPos(data->Pos));
  }
  return cells;
}

// The word's length for a cell that is not in it.
int GameLogicCtrl::IndexIn(const std::string& word, const Cell& cell) const {
  const Cells cells = CellsOf(word);
  return static_cast<int>(std::ranges::find(cells, cell) - cells.begin());
}

bool GameLogicCtrl::CheckSuccessInWord(const std::string& word) const {
  // Holds for a word without cells too, as there is nothing to contradict it.
  return std::ranges::all_of(CellsOf(word), [](const Cell& cell) {
    return cell->GetNowType() == CellState::Locked || cell->GetNowType() == CellState::Right;
  });
}

bool GameLogicCtrl::IsFilledIn() const {
  return std::ranges::all_of(Map().wordInfosList,
                             [this](const WordInfo& word) { return CheckSuccessInWord(word.w); });
}

bool GameLogicCtrl::CheckThisWordIsLock(const std::string& word) const {
  return !Where(CellsOf(word), &WordItemCtrl::IsCovered).empty();
}

Cell GameLogicCtrl::GetWordsListFirstNull(const std::string& word, int start) const {
  const Cells cells = CellsOf(word);
  const Cell found = FirstFrom(cells, start, &WordItemCtrl::IsEmpty);
  // Wraps round to the start: in a word whose only empty cell is at 1, a search from 3 still finds
  // it.
  return found ? found : FirstFrom(cells, 0, &WordItemCtrl::IsEmpty);
}

Cell GameLogicCtrl::GetWordsListFirstError(const std::string& word, int start) const {
  const Cells cells = CellsOf(word);
  const Cell found = FirstFrom(cells, start, &WordItemCtrl::LooksWrong);
  // The second pass is spared when the word is already right; the answer is then null.
  return found || CheckSuccessInWord(word) ? found : FirstFrom(cells, 0, &WordItemCtrl::LooksWrong);
}

Cell GameLogicCtrl::GetWordsListnullRandom(const std::string& word, int start) const {
  // No wrapping here: cells before the start are left out, and null comes back if none after it is
  // empty.
  const Cells empty = Where(Tail(CellsOf(word), start), &WordItemCtrl::IsEmpty);
  return empty.empty() ? nullptr : empty[Random::Range(0, static_cast<int>(empty.size()))];
}

int GameLogicCtrl::GetWordsNoEnterNum(const std::string& word) const {
  // With the whole length as the limit, this counts every empty cell of the word.
  return GetWordsListUpIndexNum(word, static_cast<int>(word.size()));
}

bool GameLogicCtrl::GetWordsIsNoEnter(const std::string& word) const {
  return Where(CellsOf(word), &WordItemCtrl::IsEntered).empty();
}

int GameLogicCtrl::GetWordsListUpIndexNum(const std::string& word, int start) const {
  Cells before = CellsOf(word);
  // The cell at the start index is itself not counted. With cells 1 and 4 empty, a start of 3
  // gives 1 and a start of 5 gives 2.
  before.resize(std::min<size_t>(start, before.size()));
  return static_cast<int>(Where(before, &WordItemCtrl::IsEmpty).size());
}

Cells GameLogicCtrl::GetWordsListnullList(const std::string& word, int start) const {
  // Asks whether a cell can be entered, not whether it is empty, unlike its neighbours above.
  return Where(Tail(CellsOf(word), start), &WordItemCtrl::CheckIsCanEnter);
}

// Maps the index of each letter where another word crosses to that word. The keys are what the
// breaking of boards turns into delays, and letters without a crossing have no entry.
std::map<int, std::string> GameLogicCtrl::GetThisWordConnectWord(const std::string& word) const {
  std::map<int, std::string> crossing;
  const Cells cells = CellsOf(word);
  for (int i = 0; i < std::ssize(cells); ++i) {
    for (const std::string& other : cells[i]->Data->OwnWords) {
      if (other != word) crossing[i] = other;
    }
  }
  return crossing;
}

// The first cell that holds the letter wrongly.
Cell GameLogicCtrl::getCtrlByName(const std::string& letter) const {
  const auto found = std::ranges::find_if(WordItemCtrlList, [&](const Cell& cell) {
    return cell->GetNowType() == CellState::Wrong && cell->NowWord() == letter;
  });
  return found == WordItemCtrlList.end() ? nullptr : *found;
}
