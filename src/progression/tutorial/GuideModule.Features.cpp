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

constexpr float BubbleBeyondPointer = 150;
constexpr float UpsideDown = 180;

template <class Module, class T = Node>
Ref<T> WidgetOf(std::string_view name) {
  return FindWidget<T>(GetModule<Module>()->Panel(), name);
}

BattleItemCtrl& FirstPassStage() { return *GetModule<BattlePassModule>()->itemlist.at(0); }

const char* ByRace(const char* badge, const char* combo) {
  return WeekendActivityData::Get().Type == WeekendActivityType::Badge ? badge : combo;
}

}  // namespace

void GuideModule::ExplainInBox(const std::string& text, const NodeRef& target, float pointerBelow,
                               std::optional<float> boxBelowPointer, Action record) {
  View->ShowBox(text);
  View->Level2Point->SetActive(true);
  Follow([this, target, pointerBelow, boxBelowPointer] {
    const Vec2 pointer = UI::GetTransformInUiPosition(target) - Vec2(0, pointerBelow);
    View->Level2Point->SetLocalPosition(pointer);
    if (boxBelowPointer) View->GuideCommendPanel->SetLocalPosition({0, pointer.y - *boxBelowPointer});
  });
  Lift(target);
  EndOn(View->GotitBtn, std::move(record), ClosingWithAction());
}

void GuideModule::PointAt(const std::string& text, const NodeRef& target, float pointerOffset) {
  View->ShowBubble(text);
  View->ChoosePoint->SetActive(true);
  View->ChoosePoint->SetRotation(pointerOffset > 0 ? UpsideDown : 0);
  Follow([this, target, pointerOffset] {
    const Vec2 pointer = UI::GetTransformInUiPosition(target) + Vec2(0, pointerOffset);
    View->ChoosePoint->SetLocalPosition(pointer);
    View->GuideChooseItemPanel->SetLocalPosition(
        {0, pointer.y + std::copysign(BubbleBeyondPointer, pointerOffset)});
  });
}

void GuideModule::InitMedalGameMainGuide() {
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
               WidgetOf<MedalRaceModule>("TopBg"), /*pointerBelow=*/200, /*boxBelowPointer=*/500,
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
  PointAt(ByRace("Click the spin to collect badges or rewards.",
                 "Click the spin to collect combo points or rewards."),
          button, /*pointerOffset=*/150);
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
  Lift(reward, Taps::Allowed);
  const Action record = Setting(&BattlePassData::FreeGuide);
  const auto claim = [button, record] {
    button->Clicked.RemoveAllListeners();
    record();
  };
  EndOn(button, claim, ClosingWithAction());
  EndOn(View->thisBg, record, ClosingWithAction());
}

void GuideModule::InitBattlePassGoldenTicketGuide() {
  const Ref<Node> reward = FirstPassStage().GoldenThisBtn->GetNode();
  PointAt("The Golden Ticket gives you access to premium rewards and bonuses!", reward,
          /*pointerOffset=*/180);
  Lift(reward);
  EndOn(View->thisBg, Setting(&BattlePassData::GoldenGuide), ClosingWithAction());
}
