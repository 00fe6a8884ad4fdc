/*
 * Runs a guide as a chain of steps over other screens. StartModule picks the method that sets up
 * the first step, and BeginStep clears away the previous step, shows the overlay and calls that
 * method. A set-up lifts widgets with Lift and names its exits with EndOn; a tap then fades the
 * overlay out and either removes it or begins another step. The counter step_ ties these parts
 * together: a tap or fade that outlives its step sees a changed number and leaves the newer step
 * alone.
 */
#include "progression/tutorial/GuideModule.h"

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void GuideModule::StartModule(int param, std::any) {
  static const std::map<GuideKind, SetUp> SetUps = {
      {GuideKind::FirstLevels, &GuideModule::InitGuide},
      {GuideKind::Error, &GuideModule::InitErrorGuide},
      {GuideKind::ButterFly, &GuideModule::InitButterFlyGuide},
      {GuideKind::GoldLevel, &GuideModule::InitGoldLevelGuide},
      {GuideKind::Board, &GuideModule::InitBoardGuide},
      {GuideKind::RaceButton, &GuideModule::InitMedalGameMainGuide},
      {GuideKind::RaceRanking, &GuideModule::InitMedalSettlementGuide},
      {GuideKind::ChangeNickName, &GuideModule::InitMedaChangeNicknameGuide},
      {GuideKind::RaceProgress, &GuideModule::InitMedalGetProgressRewardGuide},
      {GuideKind::RaceLeague, &GuideModule::InitMedalLegausRewardGuide},
      {GuideKind::TwoBoard, &GuideModule::InitTwoBoardGuide},
      {GuideKind::RaceHonor, &GuideModule::InitHonorGuide},
      {GuideKind::BuyCardPack, &GuideModule::InitBuyCardPacGuide},
      {GuideKind::RaceSpin, &GuideModule::InitMedalTicketGuide},
      {GuideKind::PassFreeReward, &GuideModule::InitBattlePassFreeGuide},
      {GuideKind::PassGoldenTicket, &GuideModule::InitBattlePassGoldenTicketGuide},
      {GuideKind::CardMenu, &GuideModule::InitCardSetGuide},
      {GuideKind::CardShards, &GuideModule::InitCardTatterGuide1},
  };
  const auto found = SetUps.find(static_cast<GuideKind>(param));
  // The 18 entries make the message name 17 as the highest kind, which holds while the kinds are
  // numbered from 0 without gaps and each has an entry.
  if (found == SetUps.end())
    throw Error("expected a guide kind from 0 to {}, not {}", SetUps.size() - 1, param);
  BeginStep(found->second);
}

// Other screens may take the overlay away at any time.
void GuideModule::OnLoaded() { View->Hidden.AddListener(this, &GuideModule::Abandon); }

void GuideModule::BeginStep(SetUp setUp) {
  // This comes first because it gives the step its new number, which EndOn captures during the
  // set-up, and because it lowers the widgets of the step before.
  Abandon();
  ShowView();
  View->SetInit();
  PlayAni(true);
  try {
    (this->*setUp)();
  } catch (...) {
    // A step that is half set up has no exit.
    RemoveView();
    throw;
  }
}

void GuideModule::Abandon() {
  // Taps and fades compare the number they captured with this one, so raising it disarms what is
  // still pending.
  ++step_;
  DOTimer::Cancel(fade_);
  Unbind();
  DropAll();
}

void GuideModule::UpdateModule() {
  // After a tap Unbind has emptied the list, so the overlay is left to its fade and not removed
  // here.
  if (exits_.empty()) return;
  const auto isThere = [](const Ref<Button>& exit) { return exit && exit->GetNode()->IsActiveInTree(); };
  // One visible exit is enough to keep the step. With none left the player could not get out, so
  // the overlay goes.
  if (std::ranges::none_of(exits_, isThere)) return RemoveView();

  // The overlay's order changes as toasts come and go on its layer.
  for (const Lifted& widget : lifted_) {
    if (widget.node) widget.node->SetSortingOrder(OverlayOrder() + widget.above);
  }
  if (follow_) follow_();
}

void GuideModule::Lift(const NodeRef& widget, Taps taps, int above) {
  widget->SetSortingOrder(OverlayOrder() + above);
  widget->SetHitTest(taps == Taps::Allowed);
  // The offset is kept because UpdateModule works out the order again: with the overlay at 20 and
  // an offset of 3 the widget sits at 23, and at 28 once the overlay moves to 25.
  lifted_.push_back({widget, above});
}

void GuideModule::DropAll() {
  // The list is emptied before the loop, so a second call finds no widgets to lower. Hit testing
  // ends up off even for widgets lifted with Taps::Allowed.
  for (const Lifted& widget : std::exchange(lifted_, {})) {
    if (!widget.node) continue;
    widget.node->ClearSorting();
    widget.node->SetHitTest(false);
  }
  RunOnce(restore_);
}

void GuideModule::Follow(Action place) {
  follow_ = std::move(place);
  // The first call places things in this very frame. Later calls come from UpdateModule, and only
  // while the step has an exit.
  follow_();
}

void GuideModule::EndOn(const Ref<Button>& exit, Action record, Action leave) {
  exits_.push_back(exit);
  exit->Clicked.AddListener(this, [this, step = step_, record = std::move(record), leave = std::move(leave)] {
    // The record comes before the step check, so the guide counts as seen even when another has
    // already taken over.
    if (record) record();
    // The button's own listener ran first, and the screen that it opened may have begun another guide.
    if (step != step_) return;
    Unbind();
    leave();
  });
}

void GuideModule::EndOn(const Ref<Button>& exit, Action record, Handler handler) {
  EndOn(exit, std::move(record), [this, handler] { (this->*handler)(); });
}

void GuideModule::Unbind() {
  for (const Ref<Button>& exit : std::exchange(exits_, {})) {
    if (exit) exit->Clicked.RemoveListenersOf(this);
  }
  follow_ = nullptr;
}

void GuideModule::PlayAni(bool active, Action over) {
  const auto fade = [this, active](float progress) {
    View->GetNode()->SetAlpha(active ? progress : 1 - progress);
  };
  DOTimer::Cancel(fade_);
  // Applied at once, so that the overlay does not show for a frame at its old alpha. At progress
  // 0.25 the alpha is 0.25 on the way in and 0.75 on the way out.
  fade(0);
  fade_ = DOTimer::Drive(this, "", FadeSeconds, fade, std::move(over));
}

Action GuideModule::Closing() {
  return [this] {
    DropAll();
    // Abandon cancels this fade, so a step begun meanwhile does not lose its view to the removal.
    PlayAni(false, [this] { RemoveView(); });
  };
}

Action GuideModule::ClosingWithAction() {
  return [this] { FadeOutAndRunAction([this] { RemoveView(); }); };
}

Action GuideModule::GoingOnTo(SetUp next) {
  return [this, next] { FadeOutAndRunAction([this, next] { BeginStep(next); }); };
}

void GuideModule::FadeOutAndRunAction(Action then) {
  // The widgets return to their own order at the tap, before the overlay has faded.
  DropAll();
  PlayAni(false, [this, step = step_, then = std::move(then)] {
    RunCloseAction();
    // Unless the action has begun the next guide.
    if (step == step_) then();
  });
}
