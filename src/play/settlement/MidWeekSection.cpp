/*
 * Shows the mid-week activity at level end, in a cake or a flower form, and animates the points
 * gained. The constructor hands the score and the gain to StageSection and sets up the widgets;
 * Play then runs the flight, the bar and, for a reached stage, the activity's panel. The button
 * ignores taps until the bar has filled.
 */
#include "play/settlement/MidWeekSection.h"

#include "live/midweek/FlowerArrangementModule.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "play/board/GameLogicCtrl.h"
#include "play/settlement/SettlementView.h"

namespace {

constexpr float NewStagePictureDelay = 1;

}  // namespace

MidWeekSection::MidWeekSection(SettlementView& view, int gained)
    : StageSection(view.MidWeekBar(), {.eventType = GameLogic::MidWeekEventType(),
                                       .isMidWeek = true,
                                       .score = MidWeekActivityData::Get().MindWeekScore,
                                       .disscore = gained}),
      view_(view),
      isCake_(MidWeekActivityData::Get().MidWeekType == MidWeekKind::Cake) {
  // Keeps the earlier picture when a stage was reached, so the result is not given away before the
  // bar fills.
  InitMidWeekRaceType(CanShowReward());
  view_.LittleCake->SetActive(isCake_);
  view_.ShowCakeAddScore->Parent()->SetActive(isCake_);
  view_.ShowCakeAddScore->GetNode()->SetScale(1);
  view_.ShowAddScoreText->SetText(fmt::format("+{}", gained));
  view_.MidWeekRaceBtn->OnClick(this, &MidWeekSection::OpenPanel);
}

void MidWeekSection::InitMidWeekRaceType(bool islevelup) {
  WidgetOn<Image>(view_.MidWeekRaceBtn)
      ->SetSprite(isCake_ ? GameLogic::GetCakeBtnImage(islevelup) : GameLogic::GetFlowerBtnImage(islevelup));
}

Task<> MidWeekSection::Play() {
  // Only the cake form has a badge that flies; the flower form goes straight to the bar.
  if (isCake_) {
    co_await Fly(
        {.badge = view_.ShowCakeAddScore->GetNode(), .mover = view_.CakeMove, .icon = view_.LittleCake});
    view_.CakeEnterEffect->SetActive(true);
  }
  co_await FillBar();
  // Runs beside the rest of Play, which does not wait for it, so the panel may open before the
  // picture changes.
  DOTimer::Delay(this, "waitforrefresh", NewStagePictureDelay,
                 [this] { InitMidWeekRaceType(/*islevelup=*/false); });
  cantapRace = true;
  // A reached stage alone is not enough: the board must also say that this level counts for
  // events.
  if (!CanShowReward() || !GameLogicCtrl::Get().CountsForEvents()) co_return;

  const Ref<FlowerArrangementModule> panel = GetModule<FlowerArrangementModule>();
  panel->StartModule(FlowerArrangementModule::AfterStage, &Stage());
  co_await panel->Closed();
}

void MidWeekSection::OpenPanel() {
  if (cantapRace) GetModule<FlowerArrangementModule>()->StartModule();
}
