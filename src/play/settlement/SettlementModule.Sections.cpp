/*
 * Sets up the event panels at level end and plays them one by one, holding back the player's input
 * until they are done. InitSections builds the race and mid-week sections if they apply, wires
 * buttons and countdowns, and starts PlaySections if there is something to play. IsAniAllOver ties
 * this together: while it is false, AcceptsInput refuses presses and AniPause stops the opening
 * clip. PlaySections sets it at its end, after a reported failure too.
 */
#include "play/settlement/SettlementModule.h"

#include "live/pass/BattlePassModule.h"
#include "play/board/GameLogicCtrl.h"
#include "play/settlement/BattlePassSection.h"
#include "play/settlement/MidWeekSection.h"
#include "play/settlement/RaceSection.h"
#include "progression/cards/GetCardUIModule.h"
#include "progression/tutorial/GuideModule.h"

namespace {

constexpr float SectionsDelay = 2;

}  // namespace

void SettlementModule::InitBattlePass() { battlePass_->Refresh(); }

void SettlementModule::InitSections() {
  const GameLogicCtrl& board = GameLogicCtrl::Get();
  // Stopped before the resets below, since a chain left from the last opening may still be inside
  // one of these sections.
  sections_.Stop();
  race_.reset();
  midWeek_.reset();
  // A section that fails is left out: it must not cost the player the way on.
  if (board.CountsForRace())
    Guarded([&] { race_ = std::make_unique<RaceSection>(*View, board.RaceGetNum, board.GotRaceStage); });
  // A mid-week reward is reason enough for the section, even if the level itself does not count.
  if (board.CountsForMidWeek() || board.GetMidReward) {
    Guarded([&] { midWeek_ = std::make_unique<MidWeekSection>(*View, board.MidWeekGetNum); });
  }
  // Follows the pointer and not the condition above, so a section that failed to build shows no
  // button.
  View->RaceButton->SetActive(race_ != nullptr);
  View->MidWeekRaceBtn->SetActive(midWeek_ != nullptr);
  View->BattlePassBtn->OnClick(this, &SettlementModule::OpenBattlePass);
  View->DoubleBPBtn->OnClick(this, &SettlementModule::OpenBattlePass);
  FollowCountDowns();

  // One race, one card or a visible battle pass is enough to start the chain; with none of them
  // the buttons work at once. The card list must be filled by now, which is why OnOpen calls
  // InitNormal before InitSections.
  IsAniAllOver = !race_ && !midWeek_ && getitemdatalist.empty() && !BattlePassSection::IsShown();
  if (!IsAniAllOver) sections_ = PlaySections();
}

// One after another, so that no two of their pop-ups are open together.
Task<> SettlementModule::PlaySections() {
  try {
    co_await WaitSeconds(SectionsDelay);
    co_await InitGetCard();
    if (race_) co_await race_->Play();
    if (midWeek_) co_await midWeek_->Play();
    co_await battlePass_->PlayBattlePassGetScoreAni();
  } catch (const std::exception& error) {
    // Not thrown on: the sections still to come are skipped, but the lines below must run, or
    // Continue would stay dead.
    Faults::Report(error.what());
  }
  // The flag covers a clip that has yet to reach AniPause, and the speed wakes one that was
  // already stopped there.
  IsAniAllOver = true;
  Ani()->SetSpeed(1);
}

Task<> SettlementModule::InitGetCard() {
  if (getitemdatalist.empty()) co_return;
  // Turns the card screen's callback into something to await, so the race does not start before
  // the cards are done.
  const TaskSource<> revealed;
  const Ref<GetCardUIModule> reveal = GetModule<GetCardUIModule>();
  reveal->StartModule();
  reveal->Init(
      getitemdatalist, [revealed] { revealed.SetResult(); }, /*AutoGet=*/false, CardSource::LevelEnd);
  co_await revealed.GetTask();
}

// The buttons come after this point of the opening clip.
void SettlementModule::AniPause() { Ani()->SetSpeed(IsAniAllOver ? 1 : 0); }

void SettlementModule::OpenBattlePass() {
  if (AcceptsInput()) GetModule<BattlePassModule>()->StartModule();
}

void SettlementModule::FollowCountDowns() {
  using namespace GameEventManager;
  const auto showIn = [this](GameEvent<const std::string&>& countDown, const Ref<Text>& label) {
    countDown.Subscribe(this, [label](const std::string& timeLeft) { label->SetText(timeLeft); });
  };
  RaceTimeUpdateEvent.Subscribe(this, &SettlementModule::UpdateRaceLasttime);
  showIn(MidWeekTimeUpdateEvent, View->ShowCakeLastTime);
  BPTimeUpdateEvent.Subscribe(this, &SettlementModule::UpdateBattlePassLasttime);
  BPDoubleTimeUpdateEvent.Subscribe(this, &SettlementModule::UpdateBPDoubleLasttime);

  // The ends of race and mid-week matter only if their sections were built; the battle pass
  // section exists from OnLoaded on.
  if (race_) RaceTimeOverEvent.Subscribe(this, &SettlementModule::RacetimeOver);
  if (midWeek_) MidWeekTimeOverEvent.Subscribe(this, &SettlementModule::MidRacetimeOver);
  BPTimeOverEvent.Subscribe(this, &SettlementModule::BattlePassOver);
  BPDoubleOverEvent.Subscribe(this, &SettlementModule::BPDoubleOver);
}

// Hides the button but keeps race_, as PlaySections may be in the middle of its Play.
void SettlementModule::RacetimeOver() {
  View->RaceButton->SetActive(false);
  RemoveGuide();
}

void SettlementModule::MidRacetimeOver() {
  View->MidWeekRaceBtn->SetActive(false);
  RemoveGuide();
}

// Only this screen's own guide: another screen would wait for ever for one that was taken from it.
void SettlementModule::RemoveGuide() {
  const Ref<GuideModule> guide = GetModule<GuideModule>();
  if (guide->IsOpen() && UI::Instance().GetSecondUI() == View) guide->CloseAtOnce();
}
