/*
 * Shows the battle pass button at level end and animates the points just earned. BattlePassData
 * already includes those points, so BeforeLevel works backwards to the state before the level, and
 * the animation runs from there to the stored state. BattlePassGetNum on the board holds the gain
 * and is zeroed once the bar has filled. If a stage or the chest was completed, the pass opens and
 * the task waits until it closes.
 */
#include "play/settlement/BattlePassSection.h"

#include "core/DOTimer.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassModule.h"
#include "play/board/GameLogicCtrl.h"
#include "play/settlement/SettlementView.h"

namespace {

constexpr float PointsFlightSeconds = 1.5f;
constexpr float PauseBeforePass = 0.1f;

int TargetOf(int level) { return BattlePassLogic::Instance().TargetOf(level); }

// The two checks exclude each other: a new stage needs the pass's progress unfinished, a full
// chest needs it over.
bool HasNewStage() {
  return !BattlePassLogic::Instance().CheckBPProgressIsOver() &&
         BattlePassData::Get().NowLevel != BattlePassData::Get().OldLevel;
}

bool HasFullChest() {
  const BattlePassData& data = BattlePassData::Get();
  return BattlePassLogic::Instance().CheckBPProgressIsOver() && data.GetBadgeNum >= TargetOf(data.NowLevel);
}

}  // namespace

bool BattlePassSection::IsShown() {
  return BattlePassLogic::Instance().CheckBattlePassType() == BattlePassType::Opening;
}

// The record counts the points inside the current stage, so a completed one has to be added back.
BattlePassSection::Progress BattlePassSection::BeforeLevel() {
  const BattlePassData& data = BattlePassData::Get();
  const int target = TargetOf(HasNewStage() ? data.OldLevel : data.NowLevel);
  // With 5 points now, 8 gained and a completed stage of 20, the bar starts at 5 - 8 + 20 = 17 of
  // 20. With 12 points now and no new stage it starts at 12 - 8 = 4.
  const int points = data.GetBadgeNum - GameLogicCtrl::Get().BattlePassGetNum + (HasNewStage() ? target : 0);
  return {std::max(points, 0), target};
}

void BattlePassSection::Refresh() {
  view_.BattlePassBtn->SetActive(IsShown());
  if (!IsShown()) return;
  WidgetOn<Image>(view_.BattlePassBtn)->SetSprite(BattlePassLogic::Instance().SeasonArt("BattlepassBtn"));
  view_.BPRedImage->SetActive(BattlePassLogic::Instance().CheckCanShowGetReward());
  view_.ShowGetScoreNum->SetText(fmt::format("+{}", GameLogicCtrl::Get().BattlePassGetNum));
  // A refresh during the flight must not switch off the effect that is playing.
  if (!IsPlayingBPAni) view_.BPGetScoreAni->SetActive(false);
  const Progress before = BeforeLevel();
  ShowPoints(before.points, before.target);
  ShowMultiplier();
}

void BattlePassSection::ShowMultiplier() {
  BattlePassLogic& pass = BattlePassLogic::Instance();
  view_.DoubleBPBtn->SetActive(pass.CheckBPDoubleCanShow());
  if (!view_.DoubleBPBtn->IsActive()) return;
  view_.DoubleImage->SetSprite(fmt::format("BattlePassCommon/BPDouble{}", pass.GetBPDoubleNum()));
}

void BattlePassSection::ShowPoints(float points, int target) const {
  // The text drops the fraction while the bar keeps it, so 19.9 reads as 19 but fills smoothly.
  view_.BPShowProgress->SetText(fmt::format("{}/{}", std::max(static_cast<int>(points), 0), target));
  view_.BattlePassBar().SetFill(points, target);
}

Task<> BattlePassSection::PlayBattlePassGetScoreAni() {
  if (!IsShown()) co_return;
  const Progress before = BeforeLevel();
  // Copied before the first wait, so the whole animation works with one fixed gain.
  const int gained = GameLogicCtrl::Get().BattlePassGetNum;
  ShowPoints(before.points, before.target);
  IsPlayingBPAni = true;
  view_.BPGetScoreAni->SetActive(true);
  view_.BPGetScoreAni->Play("BPGetScoreAni");
  co_await DOTimer::WaitFor(this, "waitflyendpos", PointsFlightSeconds);

  co_await view_.BattlePassBar().Run(this, Ease::OutQuad, [this, before, gained](float progress) {
    const float points = before.points + gained * progress;
    // Fills the old stage, then carries on in the new one. From 17 of 20 with 8 gained, progress
    // 0.25 shows 19 of 20; at 0.5 the sum is 21, so the code below shows 5 - 4 = 1 of the next
    // target, ending at 5.
    if (HasNewStage() && points < before.target) return ShowPoints(points, before.target);
    const BattlePassData& data = BattlePassData::Get();
    ShowPoints(data.GetBadgeNum - gained * (1 - progress), TargetOf(data.NowLevel));
  });
  // From here on BeforeLevel no longer takes these points off the record.
  GameLogicCtrl::Get().BattlePassGetNum = 0;
  IsPlayingBPAni = false;
  if (!HasNewStage() && !HasFullChest()) co_return;

  co_await DOTimer::WaitFor(this, "waitsliderover", PauseBeforePass);
  const Ref<BattlePassModule> pass = GetModule<BattlePassModule>();
  pass->StartModule(HasFullChest() ? BattlePassModule::AtChest : BattlePassModule::AtStages);
  // Keeps whoever awaits this task from going on while the pass is open.
  co_await pass->Closed();
}
