/*
 * Plays the unlocking of stages that are paid for but not yet shown as open, which is the span
 * from OldLevel to NowLevel. After a pause an effect flies to the old stage's lock and opens it,
 * then the lock closes on the new stage, and EndUnlocking hands control back. IsCanCtrl and the
 * list stay locked throughout, so every way out has to pass through EndUnlocking.
 */
#include "live/pass/BattlePassModule.h"

#include "core/AudioMng.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "progression/tutorial/GuideModule.h"

namespace {

constexpr float PauseBeforeUnlock = 2;
constexpr float LockOpeningSeconds = 1.8f;
constexpr float LockClosingSeconds = 2.2f;

}  // namespace

// A claim can end during the animation, or after the screen has closed; neither starts another.
void BattlePassModule::CheckCanPlayOpenLockAni() {
  const BattlePassData& data = BattlePassData::Get();
  if (!IsCanCtrl || !IsInView() || data.NowLevel == data.OldLevel) return;

  const int target = BattlePassLogic::Instance().TargetOf(data.OldLevel);
  ShowPoints(target, target);
  ScrollTo(data.OldLevel);
  IsCanCtrl = false;
  View->SpanScrollRect->SetLocked(true);
  DOTimer::Delay(this, "waitunlock", PauseBeforeUnlock,
                 [this, level = data.OldLevel] { PlayOpenLockAni(level); });
}

void BattlePassModule::PlayOpenLockAni(int level) {
  const Ref<BattleItemCtrl> row = GetBattleItemCtrlByLevel(level);
  if (!row) return EndUnlocking(level);
  FlyEffect(View->NowLevel, row->LockMarker, [=, this] {
    PlaySound("unlock");
    row->PlayLockOpenAni();
    DOTimer::Delay(this, "waiopen", LockOpeningSeconds, [=, this] { LockNextStage(level); });
  });
}

void BattlePassModule::LockNextStage(int first) {
  BattlePassData& data = BattlePassData::Get();
  // One run covers the whole gap: from 3 to 6, row 3's lock opens, row 6's closes, and
  // EndUnlocking then animates rows 3, 4 and 5. Saving before the closing animation keeps the run
  // from repeating if the player leaves during it.
  data.OldLevel = data.NowLevel;
  data.Save();
  const Ref<BattleItemCtrl> next = GetBattleItemCtrlByLevel(data.OldLevel);
  if (!next) return EndUnlocking(first);

  next->PlayLockLockAni();
  PlaySound("locked");
  DOTimer::Delay(this, "waitopenlockover", LockClosingSeconds, [=, this] {
    EndUnlocking(first);
    View->StartRoutine(OfferTicketGuide());
  });
}

void BattlePassModule::EndUnlocking(int first) {
  // Must precede Init, which leaves the locks alone while this is false.
  IsCanCtrl = true;
  View->SpanScrollRect->SetLocked(false);
  Init();
  for (int level = first; level < BattlePassData::Get().OldLevel; ++level) {
    if (const Ref<BattleItemCtrl> row = GetBattleItemCtrlByLevel(level)) row->PlayCanGetAni();
  }
  // Points claimed meanwhile may have paid for one more.
  if (GetBattleItemCtrlByLevel(BattlePassData::Get().OldLevel)) CheckCanPlayOpenLockAni();
}

Task<> BattlePassModule::OfferTicketGuide() {
  // The conditions are read after the wait, as the ticket may be bought or another unlock begun
  // meanwhile.
  co_await WaitUntil([this] { return IsInFront(); });
  const BattlePassData& data = BattlePassData::Get();
  if (IsCanCtrl && !data.BuyGoldenTicket && !data.GoldenGuide) StartGuide(GuideKind::PassGoldenTicket);
}

// Both guides point at the first row.
void BattlePassModule::StartGuide(GuideKind kind, Action over) {
  View->SpanScrollRect->SetOffset(0);
  GetModule<GuideModule>()->StartModule(kind);
  if (over) GetModule<GuideModule>()->SetAction(std::move(over));
}
