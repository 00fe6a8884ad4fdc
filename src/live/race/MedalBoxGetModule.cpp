/*
 * Plays the opening of a reward chest: it stands in place or flies in from level end, its rewards
 * come out, and a tap collects the coins and closes the screen. Both Init fill GetReward, build
 * the hidden reward items and end in Present, which starts the clip. MoveToFly later releases the
 * items and, when they land, sets CanCtrl, without which Collect does nothing.
 */
#include "live/race/MedalBoxGetModule.h"

#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "play/settlement/SettlementModule.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr float MoveSeconds = 0.5f;
constexpr float Dimness = 0.95f;

}  // namespace

void MedalBoxGetModule::OnLoaded() { View->CloseBtn->OnClick(this, &MedalBoxGetModule::Collect); }

void MedalBoxGetModule::Init(Entrance type, const ProgressRewardElement& data, int boxindex) {
  const bool isBadgeRace = WeekendActivityData::Get().IsBadgeRace();
  ShowStageDecoration(true);
  View->TitleImage->SetSprite(isBadgeRace ? "MedalBoxGet/boxgetMedalRace" : "MedalBoxGet/boxgetCombMaster");
  View->TitleText->SetText(isBadgeRace ? "Badge Race" : "Combo Master");
  InitRewardPos(data);
  // Stage positions count from 0 but their pictures from 1: position 0 shows MedalBoxGetb1 and
  // MedalBoxGet1. The other Init passes its picture number through unchanged.
  Present(type, boxindex + 1);
}

void MedalBoxGetModule::Init(Entrance type, const std::vector<ItemData>& rewardlist, int boxindex) {
  // Has to be set before Present, because PlayBoxMove asks this module whether level end is open.
  settlementModule = GetModule<SettlementModule>();
  GetReward = rewardlist;
  ShowStageDecoration(false);
  InitRewardList();
  Present(type, boxindex);
}

// A stage's chest stands on the group's glow, between its first and fourth ornaments.
void MedalBoxGetModule::ShowStageDecoration(bool isShown) {
  const Ref<Node> group = View->BoxBottomGroup->GetNode();
  group->Child(0)->SetActive(isShown);
  group->Child(3)->SetActive(isShown);
  View->BoxBottomGroup->SetEnabled(isShown);
  View->TitleImage->SetActive(isShown);
}

void MedalBoxGetModule::InitRewardPos(const ProgressRewardElement& data) {
  settlementModule = GetModule<SettlementModule>();
  GetReward = ItemData::RewardsOf(data);
  InitRewardList();
}

void MedalBoxGetModule::InitRewardList() {
  RewardList = Populate(View->ItemParent, View->Item, GetReward.size());
  for (size_t i = 0; i < GetReward.size(); ++i) {
    RewardList[i]->Init(GetReward[i]);
    // The panel stays hidden while the chest is shut; MoveToFly shows it.
    RewardList[i]->MovePanel->SetActive(false);
  }
}

void MedalBoxGetModule::Present(Entrance type, int boxNumber) {
  View->BoxBottom->SetSprite(fmt::format("MedalBoxGet/MedalBoxGetb{}", boxNumber));
  View->BoxHead->SetSprite(fmt::format("MedalBoxGet/MedalBoxGet{}", boxNumber));
  SetCashText(BattleData::Instance().OldCash);

  const Ref<Image> mask = View->Mask();
  // Only the alpha is reset, so the mask keeps its own tint and fades in from clear each time.
  mask->SetColor(mask->GetColor().WithAlpha(0));
  Tweens::FadeTint(mask, Dimness, MoveSeconds);

  View->TitleGroup->SetActive(type != PlainChest);
  View->PlayAni->Play(type == PlainChest ? "tongyongbaoxiangtanchu" : "huodongbaoxiangdonghua");
  // The opening clip owns their alpha and brings them in; a chest that waits to fly in keeps them hidden.
  for (const NodeRef& group :
       {NodeRef(View->TitleGroup), NodeRef(View->BoxBottomGroup), NodeRef(View->TapToClimeGroup)}) {
    group->GetPose().alpha = 0;
  }
  PlayBoxMove(type);
}

void MedalBoxGetModule::PlayBoxMove(Entrance type) {
  const Ref<SettlementModule> levelEnd = settlementModule;
  // The flight needs a race button to start from, so an event chest opened without level end
  // stands in its place at once, just as a plain chest does.
  const bool fliesIn = type != PlainChest && levelEnd->IsOpen();
  // A flight left from an earlier opening would go on moving and scaling the chest that is placed
  // below.
  Tweens::Kill(View->BoxItem);
  // Speed 0 holds the clip that Present has just started, so that the chest does not open in
  // mid-flight; the end of the path sets it going again. Speed 1 also undoes a hold left by an
  // earlier flight.
  View->PlayAni->SetSpeed(fliesIn ? 0 : 1);
  View->BoxItem->SetScale(fliesIn ? 0 : 1);
  View->BoxItem->SetWorldPosition(View->StartMovePos->WorldPosition());
  if (!fliesIn) return;

  View->BoxItem->SetWorldPosition(NodeRef(levelEnd->View->RaceButton)->WorldPosition());
  Tweens::Scale(View->BoxItem, 1, MoveSeconds);
  Tweens::WorldPath(View->BoxItem, {View->CtrlPoint->WorldPosition(), View->StartMovePos->WorldPosition()},
                    MoveSeconds)
      ->OnComplete([this] { View->PlayAni->SetSpeed(1); });
}

void MedalBoxGetModule::MoveToFly() {
  // An empty chest has no reward whose landing would let it be closed.
  CanCtrl = RewardList.empty();
  for (const Ref<MedalBoxItemCtrl>& item : RewardList) {
    item->MovePanel->SetActive(true);
    // The panel begins at the chest in world space and then moves to local zero, its own slot in
    // the layout. That way one start and one target serve any number of rewards.
    item->MovePanel->SetWorldPosition(View->StartMovePos->WorldPosition());
    item->MovePanel->SetScale(0);
    Tweens::LocalMove(item->MovePanel, Vec2(0), MoveSeconds)->SetEase(Ease::InOutCubic);
    Tweens::Scale(item->MovePanel, 1, MoveSeconds)->SetEase(Ease::InOutCubic)->OnComplete([this, item] {
      item->ShowDis();
      // The panels all take the same time, so the first landing can unlock the tap for the whole
      // chest.
      CanCtrl = true;
    });
  }
}

Task<> MedalBoxGetModule::Collect() {
  // Testing and clearing in one step ignores taps before the landing and keeps a second tap from
  // collecting again while the coins fly.
  if (!std::exchange(CanCtrl, false)) co_return;
  const auto coins =
      std::ranges::find(RewardList, ItemData::Coins, [](const auto& item) { return item->Data.Type; });
  // Only coins have a flight to wait for; a chest without them closes at once.
  if (coins == RewardList.end()) co_return Dismiss();

  co_await TopCanvasManager::Instance().FlyCoins((*coins)->Icon, View->GoldImage, View->CashText,
                                                 (*coins)->Data.Num);
  const Ref<SettlementModule> levelEnd = settlementModule;
  // Level end has a cash label of its own, which is touched only if that screen has been loaded.
  if (levelEnd->IsLoaded()) levelEnd->SetCashText(BattleData::Instance().OldCash);
  co_await WaitSeconds(CloseSeconds);
  Dismiss();
}
