/*
 * Draws one grid cell from its shared record, and turns a tap into a selection or a letter taken
 * back. Changes of letter go through ShowLetter, which writes the record, sets the text and
 * redraws; ChangeBGByType then derives the background, covers and decorations from the record. Two
 * flags tie this to the animations: IsplayingBorken stops redraws during a break, and Isplaying
 * decides whether the cell drops its raised sorting after a success.
 */
#include "play/board/WordItemCtrl.h"

#include "core/DOTimer.h"
#include "play/board/GameLogicCtrl.h"
#include "progression/cards/CardMngLogic.h"
#include "track/LevelEvents.h"

namespace {

constexpr float CentreScale = 0.8f;
constexpr float CornerScale = 0.5f;
constexpr float DecorationMoveSeconds = 0.3f;
constexpr float ChainBreakSeconds = 1;
constexpr float BoardBreakSeconds = 0.4f;

}  // namespace

void WordItemCtrl::OnBound() {
  ThisBtn->OnClick(this, &WordItemCtrl::OnTap);
  ani->OnEvent("SuccessAniOver", this, &WordItemCtrl::SuccessAniOver);
}

void WordItemCtrl::Init(std::shared_ptr<WordItemData> data) {
  Data = std::move(data);
  // The break flag has to fall before ShowLetter, because ChangeBGByType returns at once while it
  // is set and the new record would stay undrawn.
  Isplaying = IsplayingBorken = false;
  OwnNode().ClearSorting();
  RefreshButterFly();
  SetSelectType(false);
  // For a locked cell this also writes the right letter into NowWord, so the record of a cell
  // shown from the start is filled in too.
  ShowLetter(Data->IsLock ? Data->Word : Data->NowWord);
  PlayNroMal();
}

CellState WordItemCtrl::GetNowType() const {
  // The lock is tested first, since a locked cell holds its right letter and would otherwise read
  // as Right.
  if (Data->IsLock) return CellState::Locked;
  if (Data->NowWord.empty()) return CellState::Empty;
  return Data->NowWord == Data->Word ? CellState::Right : CellState::Wrong;
}

void WordItemCtrl::EnterWord(const std::string& letter) {
  if (CheckIsCanEnter()) ShowLetter(letter);
}

void WordItemCtrl::SetNull() { ShowLetter(""); }

void WordItemCtrl::LockThisWord() {
  Data->IsLock = true;
  ShowLetter(Data->Word);
}

void WordItemCtrl::ShowLetter(std::string letter) {
  Data->NowWord = std::move(letter);
  SetIcon(Data->NowWord);
  Redraw();
}

void WordItemCtrl::OnTap() {
  GameLogicCtrl& board = GameLogicCtrl::Get();
  const Ref<WordItemCtrl> selected = board.NowSeleWordCtrl;
  if (!board.IsCanCtrl() || board.View->ChooseFly->IsActive()) return;
  // An entered cell gets past this line even when it is the selected one, so that its letter can
  // be taken back. An empty cell that is already selected has nothing left to do.
  if (IsCovered() || !CheckIsCanEnter() || (IsEmpty() && selected == this)) return;

  board.NowSelectWords.clear();
  if (IsEntered()) return OutWord();
  // The event needs both the old and the new cell, so it is sent before the board is told of the
  // new selection.
  if (selected) {
    MoveSelectTrackEvent{.FromPos = selected->Data->PosText(),
                         .ToPos = Data->PosText(),
                         .SelectedWord = Data->FirstWord(),
                         .OtherWord = Data->SecondWord()}
        .Trigger();
  }
  board.SelectWordItemCtrl(this);
}

void WordItemCtrl::OutWord() {
  // The letter is copied, because NowWord() returns a reference into the record, which SetNull
  // empties before the letter goes back to the tray.
  const std::string letter = NowWord();
  SetNull();
  GameLogicCtrl::Get().BackToChoosList(letter, Data->Pos, /*playAni=*/true);
}

std::string_view WordItemCtrl::Background() const {
  if (Data->IsLock) return LockedBackground;
  if (IsEmpty()) return EmptyBackground;
  return isAllright ? EnteredBackground : WrongBackground;
}

void WordItemCtrl::ChangeBGByType(bool isright, bool playani) {
  // A call that is turned away here does not store isright either; the redraw that ends the break
  // uses the earlier value.
  if (IsplayingBorken) return;
  isAllright = isright;
  SetbgIcon(Background());

  BoardAni->SetActive(IsCovered());
  BoardAni->Play("BoardAni");
  // With BoardNum at 2 the chains show over the board; at 1 a covered cell shows the board alone.
  ChainAni->SetActive(IsCovered() && Data->BoardNum == WordItemData::ChainedBoards);
  ChainAni->Play("suoliandonghua");
  Gold->SetActive(Data->Type == LevelType::Goldlevel);
  if (Data->Type != LevelType::ButterFly) CloseButter();
  // A decoration sits in the middle of an empty cell, and in the corner once it holds a letter.
  if (Data->Type == LevelType::Goldlevel) IsEmpty() ? GoldBackToCenter(playani) : GoldBackToUp(playani);
  if (Data->Type == LevelType::ButterFly) {
    IsEmpty() ? ButterFlyBackToCenter(playani) : ButterFlyBackToUp(playani);
  }
}

void WordItemCtrl::Decorate(LevelType type) {
  Data->Type = type;
  ChangeBGByType(/*isright=*/true, /*playani=*/false);
}

void WordItemCtrl::GoldBackToUp(bool playani) { PlaceDecoration(Gold, /*inCentre=*/false, playani); }
void WordItemCtrl::GoldBackToCenter(bool playani) { PlaceDecoration(Gold, /*inCentre=*/true, playani); }

void WordItemCtrl::ButterFlyBackToUp(bool playani) {
  OpenButter();
  PlaceDecoration(ButterFlyAni->Parent(), /*inCentre=*/false, playani);
}

void WordItemCtrl::ButterFlyBackToCenter(bool playani) {
  OpenButter();
  PlaceDecoration(ButterFlyAni->Parent(), /*inCentre=*/true, playani);
}

// The butterfly's parts show and hide with it.
void WordItemCtrl::OpenButter() { ButterFlyAni->SetActive(true); }
void WordItemCtrl::CloseButter() { ButterFlyAni->SetActive(false); }

void WordItemCtrl::PlaceDecoration(const Ref<Node>& decoration, bool inCentre, bool playani) {
  const Vec2 place = (inCentre ? CenterPos : UpLeftPos)->LocalPosition();
  const float scale = inCentre ? CentreScale : CornerScale;
  // A move still under way has to stop first, or it would go on pulling the decoration towards its
  // former place.
  Tweens::Kill(decoration);
  // When a letter enters an empty gold cell, the gold glides from CenterPos to UpLeftPos and
  // shrinks from 0.8 to 0.5 in 0.3 seconds. A redraw that finds it in place only sets the scale.
  if (playani && decoration->LocalPosition() != place) {
    Tweens::LocalMove(decoration, place, DecorationMoveSeconds);
    Tweens::Scale(decoration, scale, DecorationMoveSeconds);
  } else {
    decoration->SetLocalPosition(place);
    decoration->SetScale(scale);
  }
}

void WordItemCtrl::RefreshButterFly() {
  const std::string golden = CardMngLogic::Instance().CheckButterFlyMoreCash() ? "1" : "";
  ButterFlyMid->SetSprite("BattleUI/hudieshenti" + golden);
  ButterFlyLeft->SetSprite("BattleUI/hudiechibang" + golden);
  ButterFlyRight->SetSprite("BattleUI/hudiechibang" + golden);
}

void WordItemCtrl::LandButterFly() {
  ButterFlyAni->SetActive(true);
  ButterFlyAni->Play("hudiechuxiandonghua");
  PlaceDecoration(ButterFlyAni->Parent(), /*inCentre=*/true, /*playani=*/false);
  // Later redraws get through again from here. This method places the butterfly itself and leaves
  // the rest of the cell undrawn.
  IsplayingBorken = false;
}

void WordItemCtrl::PlayErrorAni() {
  ani->Play("WordError");
  MarkWrong();
}

Task<> WordItemCtrl::PlaySuccessAni(int order, float delay) {
  Isplaying = false;
  // The order is raised before the wait, so the cell already lies above its neighbours when its
  // turn comes.
  OwnNode().SetSortingOrder(order);
  if (delay > 0) co_await WaitSeconds(delay);
  ani->Play("WordSuccess");
  Redraw();
}

void WordItemCtrl::SuccessAniOver() {
  if (!Isplaying) OwnNode().ClearSorting();
}

Task<> WordItemCtrl::PlayOverAni(float delay) {
  co_await WaitSeconds(delay);
  ani->Play("WordOver");
}

// A break that cannot play only waits, so that the delays of the others stay as they are.
Task<> WordItemCtrl::BorkenBoard(float delay, bool ischain, bool canplay) {
  // The flag goes up before the wait, so that a redraw in the meantime cannot alter the cover that
  // is about to break.
  if (canplay) IsplayingBorken = true;
  co_await WaitSeconds(delay);
  if (!canplay) co_return;
  const auto broken = [this] {
    // The flag must fall before the redraw, which would otherwise return early. The redraw reads
    // the record as it is by then, so changes made to it during the break show now.
    IsplayingBorken = false;
    ChangeBGByType(isAllright, /*playani=*/true);
  };
  if (ischain) {
    ChainAni->Play("suoliandonghua2");
    // The timer outlasts the task. With a delay of 0.5 seconds, the task ends as the chain starts
    // to break at 0.5, and redraws resume at 1.5.
    DOTimer::Delay(this, "suoliandonghua2", ChainBreakSeconds, [this, broken] {
      ChainAni->SetActive(false);
      broken();
    });
  } else {
    BoardAni->Play("Borken");
    DOTimer::Delay(this, "borken", BoardBreakSeconds, broken);
  }
}
