#include "live/race/MedalBoxGetModule.h"

#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "play/settlement/SettlementModule.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr float MoveSeconds = 0.5f;
constexpr float Dimness = 0.95f;

}  // namespace

void MedalBoxGetModule::OnLoaded() {
  View->PlayAni->OnEvent("PlayGetReward", this, &MedalBoxGetModule::MoveToFly);
  View->CloseBtn->OnClick(this, &MedalBoxGetModule::Collect);
}

void MedalBoxGetModule::Init(Entrance type, const ProgressRewardElement& data, int boxindex) {
  const bool isBadgeRace = WeekendActivityData::Get().IsBadgeRace();
  View->TitleImage->SetSprite(isBadgeRace ? "MedalBoxGet/boxgetMedalRace" : "MedalBoxGet/boxgetCombMaster");
  View->TitleText->SetText(isBadgeRace ? "Badge Race" : "Combo Master");
  View->TitleGroup->SetActive(type != PlainChest);
  View->BoxBottomGroup->SetActive(true);
  InitRewardList(ItemData::RewardsOf(data));
  Present(type, boxindex + 1);
}

void MedalBoxGetModule::Init(Entrance type, const std::vector<ItemData>& rewardlist, int boxindex) {
  View->TitleGroup->SetActive(false);
  View->BoxBottomGroup->SetActive(false);
  InitRewardList(rewardlist);
  Present(type, boxindex);
}

void MedalBoxGetModule::InitRewardList(const std::vector<ItemData>& rewards) {
  RewardList = Populate(View->ItemParent, View->Item, rewards.size());
  for (size_t i = 0; i < rewards.size(); ++i) {
    RewardList[i]->Init(rewards[i]);
    RewardList[i]->MovePanel->SetActive(false);
  }
}

void MedalBoxGetModule::Present(Entrance type, int boxNumber) {
  View->BoxBottom->SetSprite(fmt::format("MedalBoxGet/MedalBoxGetb{}", boxNumber));
  View->BoxHead->SetSprite(fmt::format("MedalBoxGet/MedalBoxGet{}", boxNumber));
  SetCashText(BattleData::Instance().OldCash);

  const Ref<Image> mask = View->Mask();
  mask->SetColor(mask->GetColor().WithAlpha(0));
  Tweens::FadeTint(mask, Dimness, MoveSeconds);

  View->PlayAni->Play(type == PlainChest ? "tongyongbaoxiangtanchu" : "huodongbaoxiangdonghua");
  PlayBoxMove(type);
}

void MedalBoxGetModule::PlayBoxMove(Entrance type) {
  const Ref<SettlementModule> levelEnd = GetModule<SettlementModule>();
  const bool fliesIn = type != PlainChest && levelEnd->IsOpen();
  Tweens::Kill(View->BoxItem);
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
    item->MovePanel->SetWorldPosition(View->StartMovePos->WorldPosition());
    item->MovePanel->SetScale(0);
    Tweens::LocalMove(item->MovePanel, Vec2(0), MoveSeconds)->SetEase(Ease::InOutCubic);
    Tweens::Scale(item->MovePanel, 1, MoveSeconds)->SetEase(Ease::InOutCubic)->OnComplete([this, item] {
      item->ShowDis();
      CanCtrl = true;
    });
  }
}

Task<> MedalBoxGetModule::Collect() {
  if (!std::exchange(CanCtrl, false)) co_return;
  const auto coins =
      std::ranges::find(RewardList, ItemData::Coins, [](const auto& item) { return item->Data.Type; });
  if (coins == RewardList.end()) co_return Dismiss();

  co_await TopCanvasManager::Instance().FlyCoins((*coins)->Icon, View->GoldImage, View->CashText,
                                                 (*coins)->Data.Num);
  const Ref<SettlementModule> levelEnd = GetModule<SettlementModule>();
  if (levelEnd->IsLoaded()) levelEnd->SetCashText(BattleData::Instance().OldCash);
  co_await WaitSeconds(CloseSeconds);
  Dismiss();
}
