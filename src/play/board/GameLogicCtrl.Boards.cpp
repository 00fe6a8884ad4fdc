/*
 * Handles the boards that cover words until the words crossing them are solved. Counts are kept
 * twice, per cell in BoardNum and per word in BoardNumDic. RemoveBoardsAcross lowers both at once
 * and notes the old cell counts in OpenLockAniList, from which ShowWordSuccessAniToGet later plays
 * the breaking, so the model runs ahead of the picture.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/AudioMng.h"
#include "core/DOTimer.h"
#include "play/board/LoadTestDta.h"

namespace {

constexpr float BreakDelayPerLetter = 0.07f;

Task<> PlaySoundAfter(Ref<const Object> owner, float delay, std::string sound) {
  co_await DOTimer::WaitFor(std::move(owner), "borkensound", delay);
  PlaySound(sound);
}

}  // namespace

// A crossing keeps the smaller count of its two words, so it is open where a covered word meets a free one.
GameLogicCtrl::Cells GameLogicCtrl::GetLockBoard(OrderedMap<std::string, int>& boardsByWord) {
  const auto& wordsByBoards = Map().blockMultiIdxes.at(LoadTestDta::Difficulty());
  boardsByWord.clear();
  for (int index = 0; index < std::ssize(Map().wordInfosList); ++index) {
    const std::string& word = Map().wordInfosList[index].w;
    for (const auto& [boards, indexes] : wordsByBoards) {
      if (std::ranges::count(indexes, index) == 0) continue;
      boardsByWord.emplace(word, boards);
      for (const Cell& cell : CellsOf(word)) cell->Data->BoardNum = boards;
    }
    // Adds nothing if the word was entered above. Thus every word has an entry, which the lookups
    // of the crossings below rely on.
    boardsByWord.emplace(word, 0);
  }
  for (const Cell& cell : WordItemCtrlList) {
    WordItemData& data = *cell->Data;
    if (data.BoardNum <= 0 || !data.IsCrossing()) continue;
    // The first loop left a crossing with the count of whichever covered word came last. Counts of
    // 3 and 1 give 1, and 2 and 0 give 0.
    data.BoardNum = std::min(boardsByWord.at(data.FirstWord()), boardsByWord.at(data.SecondWord()));
  }
  return Where(WordItemCtrlList, [](const WordItemCtrl& cell) { return cell.Data->BoardNum > 0; });
}

void GameLogicCtrl::LockBoard() {
  for (const Cell& cell : GetLockBoard(BoardNumDic)) cell->Decorate(LevelType::Boardlevel);
}

GameLogicCtrl::Cells GameLogicCtrl::GetNowLockBoard() const {
  return Where(WordItemCtrlList, &WordItemCtrl::IsCovered);
}

int GameLogicCtrl::GetBoardNumByName(const std::string& name) const {
  return BoardNumDic.contains(name) ? BoardNumDic.at(name) : 0;
}

// While the grid fades in, what lies under a board would show through it.
void GameLogicCtrl::CloseLockBoard() {
  for (const Cell& cell : GetNowLockBoard()) {
    cell->SetbgIcon(LetterTile::EmptyBackground);
    cell->SetIcon("");
  }
}

void GameLogicCtrl::OpenLockBoard() {
  for (const Cell& cell : GetNowLockBoard()) {
    cell->ChangeBGByType(/*isright=*/true, /*playani=*/false);
    cell->SetIcon(cell->NowWord());
  }
}

void GameLogicCtrl::RemoveBoardsAcross(const std::string& word) {
  for (const auto& [index, crossing] : GetThisWordConnectWord(word)) {
    for (const Cell& cell : Where(CellsOf(crossing), &WordItemCtrl::IsCovered)) {
      WordItemData& data = *cell->Data;
      // Noted once per cell, before its count drops. If two words solved together each take one of
      // 2 boards, the entry still says 2.
      if (std::ranges::count(OpenLockAniList, data.Pos, &OpenLockData::pos) == 0) {
        OpenLockAniList.push_back({data.Pos, data.BoardNum});
      }
      if (--data.BoardNum < 1) data.Type = LevelType::Normal;
    }
    --BoardNumDic[crossing];
  }
}

void GameLogicCtrl::ShowWordSuccessAniToGet(const std::string& PlayAniSuucess) {
  for (const auto& [index, crossing] : GetThisWordConnectWord(PlayAniSuucess)) {
    // The break keeps pace with the letters: a crossing at index 3 starts after 0.21 s.
    const float delay = index * BreakDelayPerLetter;
    bool breaksAny = false;
    bool breaksChain = false;
    for (const Cell& cell : CellsOf(crossing)) {
      const auto pending = std::ranges::find(OpenLockAniList, cell->Data->Pos, &OpenLockData::pos);
      if (pending == OpenLockAniList.end()) continue;
      // Counts the noted boards down again, one for each solved word, so a cell noted with 2 plays
      // 2 first and then 1. At 0 nothing is left to play.
      const int boards = pending->Type--;
      const bool isChain = boards == WordItemData::ChainedBoards;
      Run(cell->BorkenBoard(delay, isChain, /*canplay=*/boards > 0));
      breaksAny = true;
      breaksChain |= isChain;
    }
    // One sound for each crossing word, however many cells break; a chain takes precedence over
    // wood.
    if (breaksAny) Run(PlaySoundAfter(View, delay, breaksChain ? "chain" : "wood_crash"));
  }
}
