/*
 * Moves letters between the tray and the board. EnterWord sends a letter to the selected cell and
 * PlaceLetter settles it there, then checks the words and moves the selection. BackToChoosList
 * goes the other way, and also removes the cell from the wrong words listed in ErrorItemDatas.
 * Both directions set iscan to false at the start and back to true once the letter has arrived.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/AudioMng.h"
#include "data/save/StorageHelp.h"
#include "track/LevelEvents.h"

namespace {

constexpr float FlightSeconds = 0.24f;

// Cells shrink with the grid, and buttons with the tray.
float ShownScale(const NodeRef& tile) { return glm::length(tile->Parent()->ToCanvas().x); }

}  // namespace

void GameLogicCtrl::FlyLetter(const std::string& letter, const NodeRef& from, const NodeRef& to,
                              Action arrived) {
  // The tile starts at the size of what it leaves and ends at the size of what it reaches, so it
  // does not jump at either end.
  const Ref<Node> tile = LaunchLetter(letter, from, ShownScale(from));
  Tweens::Scale(tile, ShownScale(to), FlightSeconds);
  Tweens::WorldMove(tile, to->WorldPosition(), FlightSeconds)->OnComplete([tile, arrived] {
    tile->Destroy();
    arrived();
  });
}

void GameLogicCtrl::EnterWord(const Ref<ChooseBtnCtrl>& button, const std::function<void(bool)>& callback,
                              bool playAni) {
  const bool isTaken = AcceptsInput() && HasOpenSelection();
  // The button hears whether its letter was taken before anything moves, and a refusal changes
  // nothing else here.
  callback(isTaken);
  if (!isTaken) return;

  iscan = false;
  if (!playAni) return PlaceLetter(NowSeleWordCtrl, button->ThisWord);
  // The cell is captured at the press, so the letter lands where it was aimed even if the
  // selection changes during the flight.
  FlyLetter(button->ThisWord, button, NowSeleWordCtrl, [this, cell = NowSeleWordCtrl, button] {
    PlaySound("letter");
    PlaceLetter(cell, button->ThisWord);
  });
}

void GameLogicCtrl::PlaceLetter(const Cell& cell, const std::string& letter) {
  // What the word earns and the board's last state reach the disk as one.
  const StorageHelp::Together together;
  // Declared after the Together, so it is destroyed first and its end still falls inside the
  // shared write.
  const HeldBoardSaves held(*this);
  // Must be read before EnterWord overwrites the cell, both for returning the old letter and for
  // the event.
  const std::string displaced = cell->NowWord();
  if (!displaced.empty()) ChooseItemCtrlsList.at(displaced)->BackWord(/*istsback=*/true);
  cell->EnterWord(letter);
  RemoveErrorWord(NowSelectWords);
  FillInLetterTrackEvent{.FillInLetter = letter,
                         .Pos = cell->Data->PosText(),
                         .FallbackLetter = displaced,
                         .SelectedWord = cell->Data->FirstWord(),
                         .OtherWord = cell->Data->SecondWord()}
      .Trigger();
  // Set before the check, so that whatever CheckWordsOK does to iscan stands.
  iscan = true;
  CheckWordsOK(/*checkall=*/false);
  // Runs after the check, because the next cell depends on which words are right or locked by
  // then.
  ChangeChoosePos();
  SaveThisLevelArchive();
}

void GameLogicCtrl::BackToChoosList(const std::string& letter, Vec2 pos, bool playAni) {
  if (!AcceptsInput()) return;
  iscan = false;
  const Cell cell = GetWordItemCtrlByPos(pos);
  FallbackLetterTrackEvent{.FallbackLetter = letter,
                           .Pos = cell->Data->PosText(),
                           .SelectedWord = cell->Data->FirstWord(),
                           .OtherWord = cell->Data->SecondWord()}
      .Trigger();

  const Ref<ChooseBtnCtrl> button = ChooseItemCtrlsList.at(letter);
  // The letter counts as back in the tray, and the board is saved, only when the tile lands.
  // Without the animation this happens at once, before the selection below.
  const auto land = [this, button] {
    button->BackWord(/*istsback=*/false);
    SaveThisLevelArchive();
    iscan = true;
  };
  if (playAni) {
    FlyLetter(letter, cell, button, land);
  } else {
    land();
  }

  RefreshItemType();
  // The wrong words are updated when the marker arrives, or at once if this cell was already
  // selected.
  SelectWordItemCtrl(cell, /*playAni=*/true, [this, pos] { ClearErrorWordCheck(pos); });
  CheckThisWordOwnWord();
}

// Once all letters of a wrong word have been taken back, the player starts it again from its first gap.
void GameLogicCtrl::ClearErrorWordCheck(Vec2 pos) {
  const Cell cell = GetWordItemCtrlByPos(pos);
  bool hasRestarted = false;
  for (const std::string& word : GetwordOnWordsList(pos)) {
    Cells& remaining = ErrorItemDatas.at(word);
    std::erase(remaining, cell);
    // A wrong word with 3 open cells stays listed while the first two are taken back. The third
    // empties its list, and only then does the selection jump to the first gap.
    if (!remaining.empty()) continue;
    RemoveErrorWord(word);
    if (const Cell gap = GetWordsListFirstNull(word)) {
      SelectWordItemCtrl(gap);
      hasRestarted = true;
    }
  }
  if (!hasRestarted) return;
  // After a restart, the other word through this cell is no longer treated as wrong either.
  for (const std::string& word : cell->Data->OwnWords) RemoveErrorWord(word);
}

// The wrong words that still list the cell. Those that the player began to clear and then left are forgotten.
GameLogicCtrl::Words GameLogicCtrl::GetwordOnWordsList(Vec2 pos) {
  const Cell cell = GetWordItemCtrlByPos(pos);
  Words through;
  for (const std::string& word : cell->Data->OwnWords) {
    if (ErrorItemDatas.contains(word) && std::ranges::count(ErrorItemDatas.at(word), cell) > 0) {
      through.push_back(word);
    }
  }
  Words abandoned;
  for (auto entry = ErrorItemDatas.begin(); entry != ErrorItemDatas.end(); ++entry) {
    Cells& remaining = entry.value();
    remaining = Where(remaining, &WordItemCtrl::CheckIsCanEnter);
    // Locked cells were dropped just above, so both sides count only cells that can be entered.
    // With 3 listed out of 4, the player has begun to clear the word.
    const bool isPartlyCleared = remaining.size() < GetEnterWordListByName(entry.key()).size();
    if (isPartlyCleared && std::ranges::count(through, entry.key()) == 0) abandoned.push_back(entry.key());
  }
  // Removed after the loop, because erasing an entry during it could invalidate the iterator.
  for (const std::string& word : abandoned) RemoveErrorWord(word);
  return through;
}
