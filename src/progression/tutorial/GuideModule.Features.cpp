/*
 * Shows the guides for the race, the profile and the battle pass, built on two layouts.
 * ExplainInBox shows a box with a confirm button and a pointer below the target, and also lifts
 * the target and sets the ending. PointAt shows a bubble and a pointer above or below the target
 * and leaves lifting and ending to the guide that calls it. Both hand their placing to Follow as a
 * function that reads the target's position anew whenever it runs.
 */
#include "progression/tutorial/GuideModule.h"

#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassModule.h"
#include "live/race/MedalRaceModule.h"
#include "live/race/WeekendActivityData.h"
#include "play/board/BattleUIView.h"
#include "play/board/GameLogicCtrl.h"
#include "play/settlement/SettlementModule.h"
#include "progression/tutorial/TutorialRules.h"
#include "services/profile/ProfileUIModule.h"

namespace {

// From the pointer on to the bubble, on the side away from the target.
constexpr float BubbleBeyondPointer = 150;
// From where the pointer is placed to its tip, as the view draws it, and the room left before its target.
constexpr float PointerReach = 51;
constexpr float PointerClearance = 12;
// For a pointer that stands above its target and has to point down.
constexpr float UpsideDown = 180;

template <class Module, class T = Node>
Ref<T> WidgetOf(std::string_view name) {
  return FindWidget<T>(GetModule<Module>()->Panel(), name);
}

// Joins the node's own rectangle with those of its active descendants, since a child may stand out
// beyond its parent: a node from y 0 to 100 with a child from 90 to 130 gives 0 to 130. An
// inactive child is left out together with what lies below it.
Rect DrawnRect(const NodeRef& node) {
  Rect drawn = node->CanvasRect();
  for (const Ref<Node>& child : node->Children()) {
    if (!child->IsActive()) continue;
    const Rect inner = DrawnRect(child);
    drawn = {glm::min(drawn.min, inner.min), glm::max(drawn.max, inner.max)};
  }
  return drawn;
}

// The pass has to have built its stages before one of its guides begins, as the first stage is
// taken without asking whether it exists.
BattleItemCtrl& FirstPassStage() { return *GetModule<BattlePassModule>()->itemlist.at(0); }

// Any type other than Badge gets the combo text.
const char* ByRace(const char* badge, const char* combo) {
  return WeekendActivityData::Get().Type == WeekendActivityType::Badge ? badge : combo;
}

}  // namespace

// Both distances run downwards, the first from the target to the pointer and the second from the
// pointer to the box. A target at y 400 with 150 and 450 puts the pointer at 250 and the box at
// -200. With no second distance the box is not moved along with the pointer.
void GuideModule::ExplainInBox(const std::string& text, const NodeRef& target, float pointerBelow,
                               std::optional<float> boxBelowPointer, Action record) {
  View->ShowBox(text);
  // The race's screens and the profile leave no room clear of their rows.
  View->RestOverScreen();
  View->Level2Point->SetActive(true);
  Follow([this, target, pointerBelow, boxBelowPointer] {
    const Vec2 pointer = UI::GetTransformInUiPosition(target) - Vec2(0, pointerBelow);
    View->Level2Point->SetLocalPosition(pointer);
    if (boxBelowPointer) View->GuideCommendPanel->SetLocalPosition({0, pointer.y - *boxBelowPointer});
  });
  Lift(target);
  EndOn(View->GotitBtn, std::move(record), ClosingWithAction());
}

// The sign of pointerOffset chooses the side: above zero the pointer stands above the target and
// is turned over, below zero it stands underneath.
void GuideModule::PointAt(const std::string& text, const NodeRef& target, float pointerOffset) {
  View->ShowBubble(text);
  View->ChoosePoint->SetActive(true);
  View->ChoosePoint->SetRotation(pointerOffset > 0 ? UpsideDown : 0);
  Follow([this, target, pointerOffset] {
    // Further off than the step's distance when the target, with what stands out of it, reaches further.
    const Vec2 place = UI::GetTransformInUiPosition(target);
    const Rect drawn = DrawnRect(target);
    // How far the drawn target reaches from its own position towards the pointer's side.
    const float reach = pointerOffset > 0 ? drawn.max.y - target->CanvasPosition().y
                                          : target->CanvasPosition().y - drawn.min.y;
    // With an offset of 150, a reach of 60 needs 60 + 51 + 12 = 123, so 150 stands; a reach of 120
    // needs 183, which replaces it.
    const float distance = std::max(std::abs(pointerOffset), reach + PointerReach + PointerClearance);
    // The distance has lost its sign, and copysign gives it back: an offset of -150 widened to 183
    // puts the pointer 183 below the target and the bubble 333 below.
    const Vec2 pointer = place + Vec2(0, std::copysign(distance, pointerOffset));
    View->ChoosePoint->SetLocalPosition(pointer);
    View->GuideChooseItemPanel->SetLocalPosition(
        {0, pointer.y + std::copysign(BubbleBeyondPointer, pointerOffset)});
  });
}

void GuideModule::InitMedalGameMainGuide() {
  // Placed here because the call below passes no box distance, which leaves the box out of the
  // following.
  View->GuideCommendPanel->SetLocalPosition({0, 300});
  ExplainInBox(
      ByRace("Fill letter to complete words collect badges!", "Reach higher combos to earn more points!"),
      GetModule<GameLogicCtrl>()->View->MedalBtn, /*pointerBelow=*/100, std::nullopt,
      [] { GameLogic::SetGuideMedalGameUIData(true); });
}

void GuideModule::InitMedalSettlementGuide() {
  const auto button = WidgetOf<SettlementModule, Button>("RaceButton");
  PointAt("Check your ranking and rewards!", button, /*pointerOffset=*/-150);
  Lift(button, Taps::Allowed);
  // The guide ends on the race key itself, so the player goes on by pressing the very key that is
  // explained.
  EndOn(button, [] { GameLogic::SetGuideMedalSettlementData(true); }, Closing());
}

void GuideModule::InitMedaChangeNicknameGuide() {
  ExplainInBox("Tap to change your nickname and avatar.\nCheck it!",
               WidgetOf<ProfileUIModule>("ChangeNameBtn"), /*pointerBelow=*/150, /*boxBelowPointer=*/450,
               Setting(&WeekendActivityData::GuideChangeNickName));
}

void GuideModule::InitMedalGetProgressRewardGuide() {
  ExplainInBox(ByRace("Collect the number of target badges to get rewards.",
                      "Collect the number of target points to get rewards."),
               // The box stands 30 closer than the step's 500, so that the pointer, behind it, ends on it
               // and not on the first row.
               WidgetOf<MedalRaceModule>("TopBg"), /*pointerBelow=*/200, /*boxBelowPointer=*/470,
               Setting(&WeekendActivityData::GuideGetProgressReward));
}

void GuideModule::InitMedalLegausRewardGuide() {
  ExplainInBox("Score high on the leader board to move up to the next league and get better prizes.",
               WidgetOf<MedalRaceModule>("LeagueImage"), /*pointerBelow=*/210, /*boxBelowPointer=*/450,
               Setting(&WeekendActivityData::GuideLegaus));
}

void GuideModule::InitHonorGuide() {
  ExplainInBox("Tap to check your records and change your nickname.", WidgetOf<MedalRaceModule>("HonorBtn"),
               /*pointerBelow=*/150, /*boxBelowPointer=*/450, Setting(&WeekendActivityData::GuideHonor));
}

void GuideModule::InitMedalTicketGuide() {
  const auto button = WidgetOf<MedalRaceModule, Button>("SpinBtn");
  // A positive offset, so pointer and bubble stand above the key.
  PointAt(ByRace("Click the spin to collect badges or rewards.",
                 "Click the spin to collect combo points or rewards."),
          button, /*pointerOffset=*/150);
  // The race's rows fill the screen above its keys.
  View->RestOverScreen();
  Lift(button, Taps::Allowed);
  EndOn(button, Setting(&WeekendActivityData::GuideMedalTicket), ClosingWithAction());
}

void GuideModule::InitBattlePassFreeGuide() {
  const Ref<Button> button = FirstPassStage().FreeThisBtn;
  const Ref<Node> reward = button->GetNode();
  PointAt(
      fmt::format("Welcome to the {}. You can earn lots of rewards in this event! Here's the first reward!",
                  BattlePassLogic::Instance().SeasonName()),
      reward, /*pointerOffset=*/180);
  // The pass's heading lies just above its first rewards, with no room for the bubble or the pointer.
  View->RestOverScreen(View->ChoosePoint);
  Lift(reward, Taps::Allowed);
  const Action record = Setting(&BattlePassData::FreeGuide);
  // Captures copies, since the tap comes after this method has returned. It empties the key's
  // whole Clicked list, not just what the guide added, so a further tap finds no listener until
  // one is added again.
  const auto claim = [button, record] {
    button->Clicked.RemoveAllListeners();
    record();
  };
  EndOn(button, claim, ClosingWithAction());
  // The second way out, for a player who taps beside the reward. It records the guide as well, or
  // the guide would count as not yet shown.
  EndOn(View->thisBg, record, ClosingWithAction());
}

void GuideModule::InitBattlePassGoldenTicketGuide() {
  const Ref<Node> reward = FirstPassStage().GoldenThisBtn->GetNode();
  PointAt("The Golden Ticket gives you access to premium rewards and bonuses!", reward,
          /*pointerOffset=*/180);
  View->RestOverScreen(View->ChoosePoint);
  // Lifted without Taps::Allowed, unlike the free reward: the golden one is only pointed out, and
  // thisBg is the single ending.
  Lift(reward);
  EndOn(View->thisBg, Setting(&BattlePassData::GoldenGuide), ClosingWithAction());
}
