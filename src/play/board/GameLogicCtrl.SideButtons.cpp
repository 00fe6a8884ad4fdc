/*
 * Drives the buttons beside the board: settings, the race medal, the mid-week activity and the
 * lucky spin with its wheel. The refresh methods redraw icon, number and visibility from the
 * current activity, while the open methods start another screen. ParkSideButtons puts the sliding
 * buttons in their starting places, and SlideSideButtons later moves the lucky spin, the limited
 * offer and the hint buttons together, so the position of each follows from one flag.
 */
#include "play/board/GameLogicCtrl.h"

#include "data/tables/RewardTables.h"
#include "live/midweek/FlowerArrangementModule.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "live/race/RaceRules.h"
#include "live/wheels/WheelrewardUIModule.h"
#include "play/Entries.h"
#include "play/PlayRules.h"
#include "services/settings/NewSettingModule.h"
#include "services/settings/OpenSettingOption.h"
#include "track/LiveEvents.h"

namespace {

constexpr float ParkedX = -1000;
constexpr float SlideSeconds = 0.6f;
constexpr float WheelDegreesPerSecond = -1200;
constexpr float FlowerIconScale = 0.78f;

void ShowAtNativeSize(const Ref<Image>& image, const Sprite& sprite) {
  image->SetSprite(sprite);
  image->SetNativeSize();
}

}  // namespace

void GameLogicCtrl::OpenMenu() {
  const bool isChallenge = BattleData::Instance().IsDailyChallenge();
  GetModule<NewSettingModule>()->StartModule(
      0, OpenSettingOption{.isFromNormalGame = !isChallenge, .isFromDCGame = isChallenge});
}

void GameLogicCtrl::RefresMedalBtn(int num) {
  if (!View) return;
  View->MedalShowCount->SetText(fmt::format("+{}", num));
  ShowAtNativeSize(View->MedalIcon, Sprite::Load(IsBadgeRace() ? "BattleUI/huizhang2" : "BattleUI/Commbo2"));
  View->MedalBtn->SetActive(CountsForRace());
}

void GameLogicCtrl::OpenRace() { Entries::OpenRace(); }

void GameLogicCtrl::RefresMidWeekCakelBtn(int num) {
  View->CakeShowCount->SetText(fmt::format("+{}", num));
  // This comes before the return below, so that a level without an activity also hides a button
  // left over from the level before.
  View->CakeBtn->SetActive(WeekActivityType != MidWeekKind::None &&
                           GameLogic::GetMindWeekIsPlaying(Nowlevel));
  if (WeekActivityType == MidWeekKind::None) return;

  // The cake shows a count and the other activities a progress bar, so exactly one of the two
  // groups is visible.
  View->CakeShowCount->Parent()->SetActive(FeedsCake());
  View->CakeSlider->Parent()->SetActive(!FeedsCake());
  ShowAtNativeSize(View->CakeIcon, FeedsCake() ? Sprite::Load("BattleUI/CakeShow")
                                               : GameLogic::GetFlowerBtnImage(/*islevelup=*/0));
  View->CakeIcon->GetNode()->SetScale(FeedsCake() ? 1 : FlowerIconScale);
  if (!FeedsCake()) ShowFlowerProgress();
}

void GameLogicCtrl::ShowFlowerProgress() {
  const MidWeekActivityData& activity = MidWeekActivityData::Get();
  const int eventType = GameLogic::MidWeekEventType();
  int index = 0;
  const auto* stage =
      GameLogic::GetRewardElementsByType(eventType, activity.MindWeekScore, index, /*ismid=*/true);
  // Without a matching stage the bar and its text keep what they showed.
  if (!stage) return;
  const int target = stage->TargetNum;
  // The cast keeps the fraction: 30 points of 50 fill 0.6 of the bar, where whole-number division
  // would give 0.
  View->CakeSlider->SetFillAmount(static_cast<float>(activity.MindWeekScore) / target);
  View->CakeProgressTS->SetText(fmt::format("{}/{}", activity.MindWeekScore, target));
}

void GameLogicCtrl::OpenMidWeek() { GetModule<FlowerArrangementModule>()->StartModule(); }

void GameLogicCtrl::ParkSideButtons() {
  const auto place = [](const NodeRef& node, float x) {
    // A slide still running from the last level would otherwise carry the node away from the place
    // set here.
    Tweens::Kill(node);
    node->SetLocalPosition({x, 0});
  };
  place(View->LuckSpin, ParkedX);
  place(View->ShopPackegeBtn->Parent(), ParkedX);
  place(View->Aids, 0);
  Tweens::Kill(View->LuckRound);
}

void GameLogicCtrl::ShowLuckSpinBtn(bool is3wrong) {
  View->LuckSpin->GetNode()->SetScale(1);
  SlideSideButtons(/*showsLuckySpin=*/true);
  LuckySpinButtonAppearTrackEvent{.WrongType = is3wrong ? LuckySpinLevelWrongType::Consequent
                                                        : LuckySpinLevelWrongType::Total}
      .Trigger();
  View->NotimeImage->SetActive(true);
  View->ShowLasttime->Parent()->SetActive(false);
  // The button can be offered again while it is still out, so the old spin ends before a new one
  // starts from angle 0.
  Tweens::Kill(View->LuckRound);
  View->LuckRound->SetRotation(0);
  Tweens::Spin(View->LuckRound, WheelDegreesPerSecond);
}

void GameLogicCtrl::OpenLuckySpin() {
  LuckySpinButtonClickTrackEvent{}.Trigger();
  GetModule<WheelrewardUIModule>()->StartModule();
  LuckBackAni();
}

void GameLogicCtrl::LuckBackAni() {
  SlideSideButtons(/*showsLuckySpin=*/false);
  Tweens::Kill(View->LuckRound);
}

// The lucky spin pushes the offer into the second slot, and the hint buttons make room for it.
void GameLogicCtrl::SlideSideButtons(bool showsLuckySpin) {
  Tweens::LocalMoveX(View->LuckSpin, showsLuckySpin ? onepos : ParkedX, SlideSeconds);
  Tweens::LocalMoveX(View->ShopPackegeBtn->Parent(), showsLuckySpin ? twopo : onepos, SlideSeconds);
  // The hint buttons give way only when the lucky spin and the offer show together. With slots at
  // 100 and 250 they shift by 150; otherwise they go back to 0.
  const bool needsRoom = showsLuckySpin && View->ShopPackegeBtn->IsActive();
  Tweens::LocalMoveX(View->Aids, needsRoom ? twopo - onepos : 0, SlideSeconds);
}
