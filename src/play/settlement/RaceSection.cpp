/*
 * Shows the weekend race at level end: a badge or combo icon flies in, the bar fills, and a chest,
 * the rank and a guide may follow. The constructor sets the look and starts the score upload, so
 * the upload runs while the animation plays. OnTargetReached opens the chest and leaves its
 * closing task in `chest_`, which Play awaits before it considers the guide.
 */
#include "play/settlement/RaceSection.h"

#include "live/race/MedalBoxGetModule.h"
#include "live/race/MedalRaceModule.h"
#include "live/race/WeekendActivityData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/settlement/SettlementModule.h"
#include "progression/tutorial/GuideModule.h"
#include "progression/tutorial/TutorialRules.h"

namespace {

// What differs between the two race types; InitRaceType applies it, and a type other than Badge
// gets ComboLook.
struct RaceLook {
  const char* button;
  const char* bar;
  const char* badge;
  Color rank;
  float rankHeight;
  Color ProgressOutline;
};
constexpr RaceLook BadgeLook{.button = "Settlement/huizhang3",
                             .bar = "Settlement/lanxiaojindutiao",
                             .badge = "Settlement/Medaladd",
                             .rank = Color::Hex(0xFFF000),
                             .rankHeight = 5,
                             .ProgressOutline = Color::Hex(0x003F94)};
constexpr RaceLook ComboLook{.button = "Settlement/Commbo3",
                             .bar = "Settlement/Commbolanxiaojindutiao",
                             .badge = "Settlement/Commboadd",
                             .rank = Color::Hex(0xFFFCDE),
                             .rankHeight = 20,
                             .ProgressOutline = Color::Hex(0x4EA130)};

}  // namespace

RaceSection::RaceSection(SettlementView& view, int gained, bool gotStage)
    : StageSection(view.RaceBar(), {.eventType = static_cast<int>(WeekendActivityData::Get().Type),
                                    .isMidWeek = false,
                                    .score = WeekendActivityData::Get().Score,
                                    .disscore = gained}),
      view_(view),
      isBadgeRace_(WeekendActivityData::Get().Type == WeekendActivityType::Badge) {
  InitRaceType();
  // OnTargetReached checks this flag, so without a stage gained no chest opens.
  IsCanShowReward = gotStage;
  view_.AddScoreText->SetText(fmt::format("+{}", gained));
  view_.ShowAddScore->GetNode()->SetScale(1);
  view_.RaceButton->OnClick(this, &RaceSection::OpenRaceScreen);
  // Started here rather than in Play, to give the upload the length of the animation to finish.
  upload_ = SettlementModule::UpdateScore();
}

void RaceSection::InitRaceType() {
  const RaceLook& look = isBadgeRace_ ? BadgeLook : ComboLook;
  WidgetOn<Image>(view_.RaceButton)->SetSprite(look.button);
  view_.Slider->SetSprite(look.bar);
  view_.ShowAddScore->SetSprite(look.badge);
  view_.ShowRateText->SetOutlineColor(look.ProgressOutline);
  view_.Rank->SetColor(look.rank);
  view_.Rank->GetNode()->SetLocalPosition({0, look.rankHeight});
  // Stays hidden until ShowRank, as the rank depends on the upload.
  view_.Rank->SetActive(false);
  view_.ShowStarImage->SetActive(isBadgeRace_);
  view_.LittleMedal->SetActive(isBadgeRace_);
  view_.LittleCombo->SetActive(!isBadgeRace_);
}

Task<> RaceSection::Play() {
  const Ref<Node> badge = view_.ShowAddScore->GetNode();
  if (isBadgeRace_) {
    co_await Fly({.badge = badge, .mover = view_.MedalMove, .icon = view_.LittleMedal});
  } else {
    // The combo icon shrinks on its way, from full size to 0.4.
    co_await Fly({.badge = badge,
                  .mover = view_.ComboMove,
                  .icon = view_.LittleCombo,
                  .startScale = 1,
                  .endScale = 0.4f});
  }
  view_.MedalEnterEffect->SetActive(true);
  co_await FillBar();
  // Play does not wait for the upload: if it is still running, the rank stays hidden and the
  // section moves on.
  if (upload_.IsDone()) ShowRank();
  cantapRace = true;
  // Awaited before the guide, so that the guide does not open over the chest.
  co_await chest_;

  if (!GameLogicCtrl::Get().CountsForRace() || !GameLogic::CheckGuideMedalSettlementCanShow()) co_return;
  // The guide leads to the race screen, unless the race ends first and takes it away.
  const Ref<GuideModule> guide = GetModule<GuideModule>();
  guide->StartModule(GuideKind::RaceRanking);
  // Both must be closed: the guide may end by opening the race screen, and then the wait lasts
  // until the player leaves that screen too.
  co_await WaitUntil([guide] { return !guide->IsOpen() && !GetModule<MedalRaceModule>()->IsOpen(); });
}

void RaceSection::OnTargetReached() {
  if (!IsCanShowReward) return;
  const Ref<MedalBoxGetModule> chest = GetModule<MedalBoxGetModule>();
  chest->StartModule();
  chest->Init(MedalBoxGetModule::EventChest, Stage(), StageIndex());
  // Stored instead of awaited, because this method is not a coroutine; Play does the waiting.
  chest_ = chest->Closed();
}

void RaceSection::ShowRank() {
  // The rank replaces the star picture.
  view_.ShowStarImage->SetActive(false);
  view_.Rank->SetText(WeekendActivityData::Get().Rank);
  view_.Rank->SetActive(true);
  // Set back to full size first, so the punch starts from a known scale.
  view_.Rank->GetNode()->SetScale(1);
  Tweens::PunchScale(view_.Rank, /*punch=*/0.3f, /*seconds=*/0.5f, /*vibrato=*/2);
}

void RaceSection::OpenRaceScreen() {
  // Taps do nothing until Play has filled the bar and set `cantapRace`.
  if (cantapRace) GetModule<MedalRaceModule>()->StartModule();
}
