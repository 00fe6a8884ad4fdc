/*
 * Sells and plays the two letter hints, and makes the hint button shine when the player is idle. A
 * press pays first, then the target cells go into HintsInFlight and are saved, and a spark flies
 * to each. Reveal locks the letter in when the spark lands, and its position leaves the list.
 * After that the words are checked, the selection moves on and the board is saved again.
 * LandHintsInFlight gives the letters still on that list to their cells without any spark.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/AudioMng.h"
#include "core/GameEventManager.h"
#include "core/RandomHelper.h"
#include "data/save/StorageHelp.h"
#include "progression/cards/CardMngLogic.h"
#include "shop/offers/OfferRules.h"
#include "track/LevelEvents.h"

namespace {

using Cell = GameLogicCtrl::Cell;
using Cells = GameLogicCtrl::Cells;

constexpr float SparkFlightSeconds = 0.5f;
constexpr float SparkLandingSeconds = 0.3f;
constexpr float SuperHintCheckDelay = 0.1f;
constexpr int BaseSuperHintLetters = 3;
constexpr float IdleSecondsBeforeFlash = 15;
constexpr float FlashSeconds = 4;

const Aid Hint(Aid::Kind::Hint);
const Aid SuperHint(Aid::Kind::SuperHint);

int SuperHintLetters() { return CardMngLogic::Instance().BackSuperHintTsNum(); }

void ShakeOfferButtons() {
  GameEventManager::ShopPacShakeAction.Invoke();
  if (GameLogic::ShopPacBtnShake) GameLogic::ShopPacBtnShake->reStartTimer();
}

}  // namespace

bool GameLogicCtrl::HasOpenSelection() const { return NowSeleWordCtrl && NowSeleWordCtrl->CheckIsCanEnter(); }

// The payment and the letters in flight reach the disk together: a kill before they land costs nothing.
void GameLogicCtrl::OnHintPressed() {
  // Checked before paying, so a press with no open cell selected costs nothing.
  if (!HasOpenSelection()) return;
  const StorageHelp::Together together;
  const std::optional<Aid::Payment> paid = UseRemindHint();
  if (!paid) return OpenShopForHint();
  UseHint(paid->usesCash, paid->coins);
}

// No selected cell is needed, because the letters go to cells picked from all words that are not
// locked yet.
void GameLogicCtrl::OnSuperHintPressed() {
  const StorageHelp::Together together;
  const std::optional<Aid::Payment> paid = UseFireHint();
  if (!paid) return OpenShopForHint();
  UseSuperHint(paid->usesCash, paid->coins);
}

std::optional<Aid::Payment> GameLogicCtrl::UseRemindHint() {
  // The button is redrawn whether or not the payment went through.
  const std::optional<Aid::Payment> paid = Hint.Pay();
  RefreshRemind();
  return paid;
}

std::optional<Aid::Payment> GameLogicCtrl::UseFireHint() {
  const std::optional<Aid::Payment> paid = SuperHint.Pay();
  RefreshFireCount();
  return paid;
}

void GameLogicCtrl::UseHint(bool isusecash, int usecashnum) {
  if (!GamePlaying || !HasOpenSelection()) return;
  PlaySound("hint");
  ShakeOfferButtons();
  // Called before the coroutine starts, so the position is saved while the caller's Together is
  // still alive.
  LaunchHints({NowSeleWordCtrl});
  Run(PlayHint(NowSeleWordCtrl, {isusecash, usecashnum}));
}

Task<> GameLogicCtrl::PlayHint(Cell cell, Aid::Payment payment) {
  iscan = false;
  // Read before the flight, because Reveal fills the cell. The event is built here for the same
  // reason: a wrong letter has gone back to the tray by the time the spark has landed.
  const bool wasEmpty = cell->IsEmpty();
  const HintTrackEvent event{.CostCash = payment.coins,
                             .IsUseCash = payment.usesCash,
                             .HintLetter = cell->Data->Word,
                             .Pos = cell->Data->PosText(),
                             .FallbackLetter = cell->GetNowType() == CellState::Wrong ? cell->NowWord() : "",
                             .SelectedWord = cell->Data->FirstWord(),
                             .OtherWord = cell->Data->SecondWord()};
  // The event is sent when the letter appears, not when the button is pressed.
  co_await AddLoackWord(cell, View->TSEffectStart, [event] { event.Trigger(); });

  iscan = true;
  const auto isRight = [this](const std::string& word) { return CheckSuccessInWord(word); };
  // Replacing a wrong letter only calls for a check when it makes one of the cell's words right.
  // If the word still has a gap or another wrong letter, the check is skipped.
  if (wasEmpty || std::ranges::any_of(cell->Data->OwnWords, isRight)) CheckWordsOK(/*checkall=*/false);
  ChangeChoosePos();
  RefreshItemType();
  SaveThisLevelArchive();
}

// Flies a spark to the cell and locks the right letter in.
Task<> GameLogicCtrl::AddLoackWord(Cell cell, NodeRef from, Action revealed) {
  const Vec2 target = cell->GetNode()->WorldPosition();
  const Ref<Node> spark = LaunchFromPool(View->moveeffectparent, View->Effect, from->WorldPosition(), 1);
  PlaySound("letter");
  co_await Tweens::WorldMove(spark, target, SparkFlightSeconds)->Finished();
  // An inactive node counts as free in LaunchFromPool, so switching it off is what hands it back.
  // The burst below is returned in the same way.
  spark->SetActive(false);

  const Ref<Node> burst = LaunchFromPool(View->remindparent, View->OverEffect, target, NowScale);
  Reveal(cell);
  // Removed only after Reveal, so that a save made during the flight still lists the position.
  std::erase(HintsInFlight, cell->Data->Pos);
  if (revealed) revealed();
  co_await WaitSeconds(SparkLandingSeconds);
  burst->SetActive(false);
}

// Saved at once, so that the board gets its letters back if the game dies while they fly.
void GameLogicCtrl::LaunchHints(const Cells& cells) {
  for (const Cell& cell : cells) HintsInFlight.push_back(cell->Data->Pos);
  SaveThisLevelArchive();
}

void GameLogicCtrl::LandHintsInFlight() {
  // The list is emptied before the loop. Positions without a cell, or whose cell can no longer be
  // entered, are dropped.
  for (const Vec2 pos : std::exchange(HintsInFlight, {})) {
    if (const Cell cell = GetWordItemCtrlByPos(pos); cell && cell->CheckIsCanEnter()) Reveal(cell);
  }
}

void GameLogicCtrl::Reveal(const Cell& cell) {
  // A cell that already holds the right letter is only locked, and the tray is left alone.
  if (cell->IsEmpty() || cell->GetNowType() == CellState::Wrong) {
    const Ref<ChooseBtnCtrl> button = ChooseItemCtrlsList.at(cell->Data->Word);
    // The tray needs a copy before one can be used. If E has a count of 0, an E is pulled off the
    // board and the count becomes 1, which UseThisWordOnce can then spend. A wrong letter in this
    // cell goes back to its own button before the cell is locked.
    if (button->NumCount <= 0) ReclaimLetter(button);
    if (!cell->IsEmpty()) ChooseItemCtrlsList.at(cell->NowWord())->BackWord(/*istsback=*/true);
    button->UseThisWordOnce(/*play=*/true);
  }
  cell->LockThisWord();
}

// When the tray has run out of a letter, the player has put it somewhere it does not belong.
void GameLogicCtrl::ReclaimLetter(const Ref<ChooseBtnCtrl>& button) {
  const Cell holder = getCtrlByName(button->ThisWord);
  if (!holder) return Log::Error("这个出现的时候就报错了");
  holder->SetNull();
  ++button->NumCount;
}

void GameLogicCtrl::UseSuperHint(bool isusecash, int usecashnum) {
  if (!View) return;
  PlaySound("huojian");
  ShakeOfferButtons();
  Run(Remindtest(/*IsGm=*/false, isusecash, usecashnum));
}

Task<> GameLogicCtrl::Remindtest(bool IsGm, bool isusecash, int usecashnum) {
  if (!AcceptsInput()) co_return;
  iscan = false;

  SuperHintTrackEvent event{.CostCash = usecashnum, .IsUseCash = isusecash};
  // The cells are picked once, and that same list is saved, reported and flown to. A random choice
  // made twice could differ.
  const Cells cells = ChooseSuperHintCells(IsGm);
  LaunchHints(cells);
  for (const Cell& cell : cells) {
    event.HintLetters.push_back(cell->Data->Word);
    event.Poses.push_back(cell->Data->PosText());
    // The sparks are not awaited one by one, so they fly together. The single wait below is 0.5 +
    // 0.3 + 0.1 = 0.9 seconds, which outlasts every flight and its landing.
    Run(AddLoackWord(cell, View->FireffectStart, {}));
  }
  if (!IsGm) event.Trigger();

  co_await WaitSeconds(SparkFlightSeconds + SparkLandingSeconds + SuperHintCheckDelay);
  // The selection moves and iscan turns true again in the callback, not right after the call.
  CheckWordsOK(/*checkall=*/false, [this] {
    ChangeChoosePos();
    SaveThisLevelArchive();
    iscan = true;
  });
}

Cells GameLogicCtrl::ChooseSuperHintCells(bool all) const {
  Cells candidates;
  for (const WordInfo& word : Map().wordInfosList) {
    if (CheckThisWordIsLock(word.w)) continue;
    for (const Cell& cell : GetEnterWordListByName(word.w)) {
      // A crossing cell is reached through both of its words. Listing it once keeps its chance
      // equal to the others' and avoids sending it two sparks.
      if (std::ranges::count(candidates, cell) == 0) candidates.push_back(cell);
    }
  }
  const int count = SuperHintLetters();
  // With 3 letters to give and 2 open cells, both cells are returned and nothing is drawn at
  // random.
  if (all || count >= std::ssize(candidates)) return candidates;

  const std::vector<int> evenWeights(candidates.size(), 1);
  Cells chosen;
  for (const int index : RandomHelper::GetRandomList(evenWeights, count)) chosen.push_back(candidates[index]);
  return chosen;
}

void GameLogicCtrl::RefreshRemind(int) {
  if (View) View->HintFace->Show(Hint);
}

void GameLogicCtrl::RefreshFireCount(int) {
  if (!View) return;
  View->SuperHintFace->Show(SuperHint);
  // The pictures are numbered from the base of 3 letters: 3 letters show SuperLevel0 and 5 show
  // SuperLevel2.
  View->FireLight->SetSprite(fmt::format("BattleUI/SuperLevel{}", SuperHintLetters() - BaseSuperHintLetters));
  View->FireLight->SetNativeSize();
}

void GameLogicCtrl::CheckShowRemindFlash() {
  // A flash still running would keep writing _StartTime after the reset, so it is killed first.
  Tween::KillAllOf(View->HintShine.Get());
  View->HintShine->SetFloat("_Play", 0);
  View->HintShine->SetFloat("_StartTime", 0);
  PlayerTypeScreen();
}

void GameLogicCtrl::PlayerTypeScreen() {
  // Stopping the old routine leaves one idle timer, and each call starts the 15 seconds anew.
  ShowRemindFlashTime.Stop();
  ShowRemindFlashTime = View->StartRoutine(FlashHintWhenIdle());
}

Task<> GameLogicCtrl::FlashHintWhenIdle() {
  const Ref<Shine> shine = View->HintShine;
  while (true) {
    co_await WaitSeconds(IdleSecondsBeforeFlash);
    shine->SetFloat("_Play", 1);
    // The flash is not awaited, so flashes begin 15 seconds apart. At 4 seconds long, one is over
    // well before the next.
    Tweens::Value(shine, 0, 1, FlashSeconds,
                  [shine](float progress) { shine->SetFloat("_StartTime", progress); })
        ->SetEase(Ease::Linear)
        ->OnComplete([shine] { shine->SetFloat("_Play", 0); });
  }
}
