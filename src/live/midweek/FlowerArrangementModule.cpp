/*
 * Runs the mid-week screen: a picture that grows by stages, a bar with reward boxes, and a
 * message, all drawn from the saved record. A plain opening shows the record as it is. An opening
 * after a stage first draws the state one stage back, and CelebrateStage then shows the chest and
 * brings picture and bar up to date. InitProgress draws the bar at rest; PlaySliderMove calls it
 * for the end state and then animates towards that. The flower and cake versions share this path
 * and differ in nodes, clips, texts and box sizes.
 */
#include "live/midweek/FlowerArrangementModule.h"

#include "core/GameConfig.h"
#include "data/tables/RewardTables.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "live/race/MedalBoxGetModule.h"
#include "play/PlayRules.h"
#include "play/home/MainUIModule.h"

namespace {

using GameConfig::MidWeekActivity::OpenLevel;
using GameLogic::MidWeekStageCount;

// The bar shows only so many stages until they are all reached.
constexpr int ShortBar = 3;
constexpr float BarLength = 750;
// The last box stands 30 short of the bar's end.
constexpr float LastBoxPosition = 720;
constexpr float BoxSizeStep = 0.05f;
constexpr float BarGrowthSeconds = 0.4f;
// Where in its clip each illustration is complete.
constexpr float FlowerClipEnd = 0.883f, CakeClipEnd = 0.96f;

const MidWeekActivityData& Record() { return MidWeekActivityData::Get(); }
bool IsFlowers() { return Record().MidWeekType == MidWeekKind::Flower; }
// The record holds the index of the last stage, -1 before the first, so index 2 means three stages
// reached.
int StagesReached() { return Record().MindWeekRewardIndex + 1; }
// Two stages reached still give three boxes; the third brings them all.
int BoxesFor(int stagesReached) { return stagesReached < ShortBar ? ShortBar : MidWeekStageCount; }

// The cases go from the narrowest down: level too low, nothing left to reach, cake, flowers
// without a score, and last the levels still missing.
std::string Message() {
  if (PlayerData::Get().Level < OpenLevel) {
    return fmt::format(
        "{}{}.", IsFlowers() ? "The Flower Arrangement unlocks at Level " : "The Cake Time unlocks at Level ",
        OpenLevel);
  }
  const int score = Record().MindWeekScore;
  int index = 0;
  const auto* stage =
      GameLogic::GetRewardElementsByType(GameLogic::MidWeekEventType(), score, index, /*ismid=*/true);
  // No stage found counts as nothing missing, which leads to the closing praise.
  const int missing = stage ? stage->TargetNum - score : 0;
  if (missing <= 0) {
    return IsFlowers() ? "Wow! That’s a beautiful flower arrangement!"
                       : "Wow, you‘ve created a culinary masterpiece!";
  }
  if (!IsFlowers()) return "Beat levels to make a cake and get rewards!";
  if (score == 0) return "The Flower Arrangment event is here! Beat levels and join the event!";
  std::string text =
      fmt::format("Beat <color=#02b501>{}</color> more level(s) to place flowers and win rewards!", missing);
  const std::string_view placeholder = "level(s)";
  // The placeholder must stay in the text above, since replace throws when find has no match. One
  // missing level gives "level", two give "levels".
  return text.replace(text.find(placeholder), placeholder.size(), missing < 2 ? "level" : "levels");
}

}  // namespace

void FlowerArrangementModule::OnOpen() {
  ShowElementData = DataAs<const ProgressRewardElement*>(nullptr);
  // With no stage reached there is nothing to celebrate, and the screen opens plainly.
  const bool celebrates = Param == AfterStage && StagesReached() > 0;
  // The third stage lengthens the bar once its chest has closed.
  IsCanGet = celebrates && StagesReached() == ShortBar;
  // After the third stage this is 2, so the bar starts with three boxes, two of them open, and the
  // third is left for the celebration.
  const int stagesShown = celebrates ? StagesReached() - 1 : StagesReached();
  InitShowData(stagesShown);
  InitProgress(BoxesFor(stagesShown), stagesShown);

  View->ThisBtn->OnClick(this, &FlowerArrangementModule::CloseShowReward);
  View->OkBtn->OnClick(this, &FlowerArrangementModule::OnOk);
  View->Close->OnClick(this, &FlowerArrangementModule::Close);
  // Both ways out stay shut until the chest has closed; CelebrateStage opens them again.
  View->OkBtn->SetInteractable(!celebrates);
  View->Close->SetInteractable(!celebrates);
  if (celebrates) View->StartRoutine(CelebrateStage());
}

void FlowerArrangementModule::InitShowData(int stagesShown) {
  const bool isFlowers = IsFlowers();
  const bool isBegun = StagesReached() > 0;
  const bool isComplete = StagesReached() == MidWeekStageCount;
  View->CenterImage->SetSprite(isFlowers ? "FlowerArrangement/FlowerBg" : "FlowerArrangement/CakeBg");
  View->FlowerTitle->SetActive(isFlowers);
  View->FlowerObj->SetActive(isFlowers);
  View->ShowFlower->SetActive(!isBegun);
  View->FlowerDown->SetActive(isBegun);
  View->FlowerEndvase->SetActive(isComplete);
  View->CakeTitle->SetActive(!isFlowers);
  View->CakeObj->SetActive(!isFlowers);
  View->CakeStartvase->SetActive(!isBegun);
  View->CakeAniCtr->SetActive(isBegun);
  // The clip is frozen at the shown share of its full length. Two of five stages put the flowers
  // at 0.4 * 0.883, about 0.353.
  const float share = static_cast<float>(stagesShown) / MidWeekStageCount;
  Illustration()->Freeze(isFlowers ? "huadongha" : "dangaodonghua",
                         share * (isFlowers ? FlowerClipEnd : CakeClipEnd));

  View->ShowTsMsg->SetText(Message());
  View->ShowBtnTs->SetText(LeadsToLevel() ? "GO" : "OK");
  View->ShowLastTime->Parent()->SetActive(!isComplete);
  GameEventManager::MidWeekTimeUpdateEvent.Subscribe(this, &FlowerArrangementModule::ShowTime);
  GameEventManager::MidWeekTimeOverEvent.Subscribe(this, [this] { ShowTime("00:00"); });
  // The event may have begun while the game was open.
  if (!GameLogic::MidWeekLastDoTimer && GameLogic::IsInMidWeekRaceTime()) GameLogic::CheckMindWeekLastTime();
}

void FlowerArrangementModule::ShowTime(const std::string& text) { View->ShowLastTime->SetText(text); }

Ref<MidWeekAniCtrl> FlowerArrangementModule::Illustration() const {
  return IsFlowers() ? View->FlowerAniCtr : View->CakeAniCtr;
}

// Decides both the button's label and what it does, so the two agree. It needs the home screen
// directly below, a high enough level and a stage still to reach; with no screen below it is
// false.
bool FlowerArrangementModule::LeadsToLevel() const {
  const Ref<UIPanel> below = UI::Instance().GetSecondUI();
  return below && below == GetModule<MainUIModule>()->Panel() && PlayerData::Get().Level >= OpenLevel &&
         StagesReached() < MidWeekStageCount;
}

void FlowerArrangementModule::OnOk() {
  if (!LeadsToLevel()) return Close();
  // The home screen's remaining pop-ups are dropped: the board asks for its own.
  TakeCloseAction();
  RemoveView();
  GetModule<MainUIModule>()->EnterNowLevel();
}

Task<> FlowerArrangementModule::CelebrateStage() {
  const int reached = StagesReached();
  const Ref<MedalBoxGetModule> chest = GetModule<MedalBoxGetModule>();
  chest->StartModule();
  // The stage passed in by the opener is preferred. Otherwise it is looked up by the count, which
  // OnOpen has checked to be above zero, so the index is not negative.
  chest->Init(MedalBoxGetModule::PlainChest,
              ShowElementData ? *ShowElementData : *GameLogic::GetMidWeekProgressRewards().at(reached - 1),
              /*boxindex=*/0);
  co_await chest->Closed();

  View->OkBtn->SetInteractable(true);
  View->Close->SetInteractable(true);
  // Most stages only open one more box, so the bar is redrawn before the picture grows. The third
  // stage waits, because its bar has to move from the old layout to the new.
  if (!IsCanGet) InitProgress(BoxesFor(reached), reached);
  co_await Illustration()->Grow();
  if (IsCanGet) PlaySliderMove();
}

std::vector<const ProgressRewardElement*> FlowerArrangementModule::StagesOn(int boxes) {
  auto stages = GameLogic::GetMidWeekProgressRewards();
  // The smaller size is taken because growing the list would fill it with null pointers.
  stages.resize(std::min<size_t>(stages.size(), boxes));
  return stages;
}

// Boxes stand in proportion to the highest target. Targets of 10, 20 and 50 give 150, 300 and 720,
// the last by its own constant.
std::vector<Vec2> FlowerArrangementModule::GetProGressPos(int count) {
  const auto stages = StagesOn(count);
  std::vector<Vec2> places;
  if (stages.empty()) return places;
  const auto longest =
      static_cast<float>(std::ranges::max(stages, {}, &ProgressRewardElement::TargetNum)->TargetNum);
  for (const ProgressRewardElement* stage : stages) {
    const bool isLast = stage == stages.back();
    places.push_back({stage->TargetNum / longest * (isLast ? LastBoxPosition : BarLength), 0});
  }
  return places;
}

void FlowerArrangementModule::InitProgress(int boxes, int opened) {
  ProgressList = StagesOn(boxes);
  // No box counts as open after a rebuild, so the next tap on one opens it.
  NowShowItemCtrl = nullptr;
  rewardlist = Populate(View->RewardItem->Parent(), View->RewardItem, ProgressList.size());
  // Past this point there is a highest target to find and a last box to compare with.
  if (ProgressList.empty()) return;

  const auto longest =
      static_cast<float>(std::ranges::max(ProgressList, {}, &ProgressRewardElement::TargetNum)->TargetNum);
  View->ShowNowPorgress->SetText(Record().MindWeekScore);
  // The fill is measured against the stages on this bar. A score of 30 fills a bar that ends at
  // 30, but only half of one that ends at 60.
  View->Slider->SetValue(Record().MindWeekScore / longest);
  const std::vector<Vec2> places = GetProGressPos(boxes);
  for (int k = 0; k < std::ssize(ProgressList); ++k) {
    const Ref<MidWeekRewardItem> box = rewardlist[k];
    box->Init(*ProgressList[k], k < opened, box == rewardlist.back());
    box->ThisBtn->OnClick(this, [this, box] { ToggleShowReward(box); });
    // Flower boxes grow towards the end: of five, the first has scale 0.8 and the last 1. The
    // count is always the full one, so a box keeps its size when the bar lengthens.
    box->ThisBtn->GetNode()->SetScale(IsFlowers() ? 1 - BoxSizeStep * (MidWeekStageCount - 1 - k) : 1);
    Tweens::Kill(box);
    box->GetNode()->SetAlpha(1);
    box->GetNode()->SetLocalPosition(places[k]);
  }
}

// The first three boxes slide together, then the last two fade in.
void FlowerArrangementModule::PlaySliderMove() {
  // Fill and places are read before InitProgress overwrites the bar with its final state.
  const float oldFill = View->Slider->Value();
  const std::vector<Vec2> oldPlaces = GetProGressPos(ShortBar);
  IsCanGet = false;
  InitProgress(MidWeekStageCount, StagesReached());

  std::vector<Ref<Node>> newcomers;
  for (size_t k = 0; k < rewardlist.size(); ++k) {
    const Ref<Node> box = rewardlist[k]->GetNode();
    if (k < oldPlaces.size()) {
      // The target is the final place set by InitProgress, so it must be read before the box is
      // put back on its old one.
      Tweens::LocalMove(box, box->LocalPosition(), BarGrowthSeconds);
      box->SetLocalPosition(oldPlaces[k]);
    } else {
      box->SetAlpha(0);
      newcomers.push_back(box);
    }
  }
  const Ref<Slider> bar = View->Slider;
  const float newFill = bar->Value();
  // The bar goes back to its old fill, so that the timer can carry it to the new one.
  bar->SetValue(oldFill);
  DOTimer::Drive(
      View, "progress", BarGrowthSeconds,
      [bar, oldFill, newFill](float p) { bar->SetValue(Lerp(oldFill, newFill, p)); },
      [this, newcomers] {
        for (const Ref<Node>& box : newcomers) {
          DOTimer::Drive(
              View, "showalpha", BarGrowthSeconds, [box](float p) { box->SetAlpha(p); },
              [this] { RebuildFlowerBar(); });
        }
      });
}

// Once its new boxes are in, the flower bar is drawn again from the record, as at an opening.
void FlowerArrangementModule::RebuildFlowerBar() {
  if (IsFlowers()) InitProgress(MidWeekStageCount, StagesReached());
}

void FlowerArrangementModule::ToggleShowReward(const Ref<MidWeekRewardItem>& box) {
  // Read before closing, which clears the field. A tap on the open box thus only closes it, and a
  // tap on another one swaps them.
  const bool wasOpen = NowShowItemCtrl == box;
  CloseShowReward();
  if (wasOpen) return;
  NowShowItemCtrl = box;
  box->SetOpen(true);
}

void FlowerArrangementModule::CloseShowReward() {
  // Does nothing when no box is open, so it can serve the screen-wide button as well.
  if (const auto box = std::exchange(NowShowItemCtrl, nullptr)) box->SetOpen(false);
}
