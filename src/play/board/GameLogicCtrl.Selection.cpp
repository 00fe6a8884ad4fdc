/*
 * Keeps track of the selected cell and of the word being filled, NowSelectWords.
 * SelectWordItemCtrl changes the cell, and CheckThisWordOwnWord then works out which word through
 * it is meant. After a letter lands, ChangeChoosePos looks for the next cell in the current word,
 * then at the butterfly, then across the whole board. FintFirstChoose makes the opening choice,
 * without a glide.
 */
#include "play/board/GameLogicCtrl.h"

#include "play/board/LoadTestDta.h"

namespace {

using Cell = GameLogicCtrl::Cell;

constexpr float GlideSeconds = 0.2f;

}  // namespace

void GameLogicCtrl::SelectWordItemCtrl(const Cell& cell, bool playAni, Action action) {
  // Completing the old glide marks its target as selected, so it has to happen before the previous
  // cell is unmarked below. Otherwise a late arrival would leave two cells marked.
  if (const Ref<Tween> glide = std::exchange(markerGlide_, nullptr)) glide->Complete();
  const Cell previous = NowSeleWordCtrl;
  if (previous && previous == cell) return RunOnce(action);

  if (previous) previous->SetSelectType(false);
  // A null cell is allowed and clears the selection, as CompleteLevel does.
  NowSeleWordCtrl = cell;
  if (playAni && previous && cell) {
    GlideMarker(previous, cell, std::move(action));
  } else if (cell) {
    cell->SetSelectType(true);
  }
  CheckThisWordOwnWord();
  SaveThisLevelArchive();
}

void GameLogicCtrl::GlideMarker(const Cell& from, const Cell& to, Action action) {
  const Ref<Node> marker = View->ChooseFly;
  marker->SetWorldPosition(from->GetNode()->WorldPosition());
  marker->SetActive(true);
  markerGlide_ = Tweens::WorldMove(marker, to->GetNode()->WorldPosition(), GlideSeconds);
  markerGlide_->OnComplete([this, marker, to, action] {
    markerGlide_ = nullptr;
    marker->SetActive(false);
    // The cell is marked only when the marker arrives, so the two are not shown together.
    to->SetSelectType(true);
    if (action) action();
  });
}

void GameLogicCtrl::StopMarker() {
  Tweens::Kill(View->ChooseFly);
  View->ChooseFly->SetActive(false);
}

// At a crossing the current word stays while it has work left. Otherwise the word with the fewest gaps
// before the cell wins, and a tie goes to the one across.
void GameLogicCtrl::CheckThisWordOwnWord(Cell cell) {
  if (!cell) cell = NowSeleWordCtrl;
  if (!cell) return;
  Words words = LoadTestDta::Instance().GetWordsByPos(cell->Data->Pos);
  if (cell->Data->IsCrossing()) {
    const bool hasWorkLeft =
        cell->Data->BelongsTo(NowSelectWords) &&
        (GetWordsListFirstNull(NowSelectWords) || GetWordsListFirstError(NowSelectWords));
    if (hasWorkLeft) return;
    // Drops at most one locked word, so a cell whose two words are both locked still has a word to
    // choose. The base of a reverse iterator lies one past its element, hence the std::prev.
    const auto covered = std::find_if(words.rbegin(), words.rend(),
                                      [this](const std::string& word) { return CheckThisWordIsLock(word); });
    if (covered != words.rend()) words.erase(std::prev(covered.base()));
  }

  std::optional<int> fewestGaps;
  for (const std::string& word : words) {
    const int gaps = GetWordsListUpIndexNum(word, IndexIn(word, cell));
    const bool isAcross = LoadTestDta::Instance().GetWordInfoByName(word)->IsAcross();
    // The result does not depend on the order of the words: at one gap each, a word across
    // replaces a word down, and a word down never replaces one across.
    if (fewestGaps && (gaps > *fewestGaps || (gaps == *fewestGaps && !isAcross))) continue;
    fewestGaps = gaps;
    NowSelectWords = word;
  }
}

// Returns null and leaves the selected cell alone when there is nothing left to fill or correct.
Cell GameLogicCtrl::ChangeChoosePos() {
  if (!NowSeleWordCtrl) return nullptr;
  if (CheckThisWordIsLock(NowSelectWords)) NowSelectWords.clear();

  Cell next;
  if (!CheckSuccessInWord(NowSelectWords)) {
    next = NextInCurrentWord();
  } else if (NowButtFlySeleWordCtrl) {
    next = NextAtButterFly();
  } else {
    next = NearestUnfinishedCell();
    // Cleared so that the selection below picks the word afresh at a crossing, instead of holding
    // on to the finished one.
    NowSelectWords.clear();
  }
  if (next) SelectWordItemCtrl(next);
  return next;
}

Cell GameLogicCtrl::NextInCurrentWord() {
  const int index = IndexIn(NowSelectWords, NowSeleWordCtrl);
  const bool isLast = index == std::ssize(NowSelectWords) - 1;
  // From the last letter the search for a gap starts over at the front. In a word of 5, index 4
  // searches from 0 while index 2 searches from 2. Wrong letters are looked for only when no gap
  // is found.
  const Cell empty = GetWordsListFirstNull(NowSelectWords, isLast ? 0 : index);
  return empty ? empty : GetWordsListFirstError(NowSelectWords, index);
}

Cell GameLogicCtrl::NextAtButterFly() {
  // This makes one of the butterfly's words the current one, which the two searches below rely on.
  CheckThisWordOwnWord(NowButtFlySeleWordCtrl);
  const Cell empty = GetWordsListFirstNull(NowSelectWords);
  return empty ? empty : GetWordsListFirstError(NowSelectWords);
}

Cell GameLogicCtrl::NearestUnfinishedCell() const {
  const auto distance = [this](const Cell& cell) {
    return glm::distance(cell->Data->Pos, NowSeleWordCtrl->Data->Pos);
  };
  // Gaps come first across the whole board. A wrong letter is chosen only when no unlocked word
  // has a gap, even if it lies nearer.
  for (const auto firstOf : {&GameLogicCtrl::GetWordsListFirstNull, &GameLogicCtrl::GetWordsListFirstError}) {
    Cells candidates;
    for (const WordInfo& word : Map().wordInfosList) {
      if (CheckThisWordIsLock(word.w)) continue;
      if (const Cell first = (this->*firstOf)(word.w, 0)) candidates.push_back(first);
    }
    if (!candidates.empty()) return std::ranges::min(candidates, {}, distance);
  }
  return nullptr;
}

void GameLogicCtrl::FintFirstChoose() {
  if (NowButtFlySeleWordCtrl) {
    NowButtFlySeleWordCtrl->Data->Type = LevelType::ButterFly;
    return SelectWordItemCtrl(NextAtButterFly(), /*playAni=*/false);
  }
  const Cells open = Where(
      WordItemCtrlList, [](const WordItemCtrl& cell) { return cell.CheckIsCanEnter() && !cell.IsCovered(); });
  const auto fromTopLeft = [](const Cell& cell) {
    const Vec2 pos = cell->Data->Pos;
    // Orders by steps from the origin, and a tie goes to the larger x. Both (2, 0) and (1, -1) are
    // 2 steps away, and (2, 0) wins because -2 is less than -1.
    return std::pair(std::abs(pos.x) + std::abs(pos.y), -pos.x);
  };
  if (!open.empty()) SelectWordItemCtrl(std::ranges::min(open, {}, fromTopLeft), /*playAni=*/false);
}
