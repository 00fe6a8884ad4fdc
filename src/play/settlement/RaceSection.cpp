#include "play/settlement/RaceSection.h"

#include "live/race/MedalBoxGetModule.h"
#include "live/race/MedalRaceModule.h"
#include "live/race/RaceStage.h"
#include "live/race/WeekendActivityData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/settlement/SettlementModule.h"
#include "progression/tutorial/GuideModule.h"
#include "progression/tutorial/TutorialRules.h"

namespace {

struct RaceLook {
  const char* button;
  const char* bar;
  const char* badge;
  Color rank;
  float rankHeight;
  Color progressOutline;
};
constexpr RaceLook BadgeLook{
    "Settlement/huizhang3", "Settlement/lanxiaojindutiao", "Settlement/Medaladd", Color::Hex(0xFFF000), 5,
    Color::Hex(0x003F94)};
constexpr RaceLook ComboLook{"Settlement/Commbo3",
                             "Settlement/Commbolanxiaojindutiao",
                             "Settlement/Commboadd",
                             Color::Hex(0xFFFCDE),
                             20,
                             Color::Hex(0x4EA130)};

}  // namespace

RaceSection::RaceSection(SettlementView& view, int gained)
    : StageSection(view.RaceBar(), {.eventType = static_cast<int>(WeekendActivityData::Get().Type),
                                    .isMidWeek = false,
                                    .score = WeekendActivityData::Get().Score,
                                    .gained = gained}),
      view_(view),
      isBadgeRace_(WeekendActivityData::Get().Type == WeekendActivityType::Badge) {
  InitRaceType();
  IsCanShowReward = GameLogic::PayRaceStage(Stage(), StageIndex());
  view_.AddScoreText->SetText(fmt::format("+{}", gained));
  view_.ShowAddScore->GetNode()->SetScale(1);
  view_.RaceButton->OnClick(this, &RaceSection::OpenRaceScreen);
  upload_ = SettlementModule::UpdateScore();
}

void RaceSection::InitRaceType() {
  const RaceLook& look = isBadgeRace_ ? BadgeLook : ComboLook;
  WidgetOn<Image>(view_.RaceButton)->SetSprite(look.button);
  view_.Slider->SetSprite(look.bar);
  view_.ShowAddScore->SetSprite(look.badge);
  view_.ShowRateText->SetOutlineColor(look.progressOutline);
  view_.Rank->SetColor(look.rank);
  view_.Rank->GetNode()->SetLocalPosition({0, look.rankHeight});
  view_.Rank->SetActive(false);
  view_.ShowStarImage->SetActive(isBadgeRace_);
  view_.LittleMedal->SetActive(isBadgeRace_);
  view_.LittleCombo->SetActive(!isBadgeRace_);
}

Task<> RaceSection::Play() {
  const Ref<Node> badge = view_.ShowAddScore->GetNode();
  co_await Fly(isBadgeRace_ ? Flight{badge, view_.MedalMove, view_.LittleMedal, 0.8f, 0.3f}
                            : Flight{badge, view_.ComboMove, view_.LittleCombo, 1, 0.4f});
  view_.MedalEnterEffect->SetActive(true);
  co_await FillBar();
  if (upload_.IsDone()) ShowRank();
  cantapRace = true;
  co_await chest_;

  if (!GameLogicCtrl::Get().CountsForRace() || !GameLogic::CheckGuideMedalSettlementCanShow()) co_return;
  // The guide leads to the race screen, unless the race ends first and takes it away.
  const Ref<GuideModule> guide = GetModule<GuideModule>();
  guide->StartModule(GuideKind::RaceRanking);
  co_await WaitUntil([guide] { return !guide->IsOpen() && !GetModule<MedalRaceModule>()->IsOpen(); });
}

void RaceSection::OnTargetReached() {
  if (!IsCanShowReward) return;
  const Ref<MedalBoxGetModule> chest = GetModule<MedalBoxGetModule>();
  chest->StartModule();
  chest->Init(MedalBoxGetModule::EventChest, Stage(), StageIndex());
  chest_ = chest->Closed();
}

void RaceSection::ShowRank() {
  view_.ShowStarImage->SetActive(false);
  view_.Rank->SetText(WeekendActivityData::Get().Rank);
  view_.Rank->SetActive(true);
  view_.Rank->GetNode()->SetScale(1);
  Tweens::PunchScale(view_.Rank, 0.3f, 0.5f, 2);
}

void RaceSection::OpenRaceScreen() {
  if (cantapRace) GetModule<MedalRaceModule>()->StartModule();
}
