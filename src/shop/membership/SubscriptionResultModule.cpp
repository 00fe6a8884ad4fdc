#include "shop/membership/SubscriptionResultModule.h"

#include "core/AudioMng.h"
#include "core/GameConfig.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "shop/membership/MembershipBonusModule.h"
#include "shop/membership/SubscriptionUIModule.h"
#include "shop/store/StoreRules.h"
#include "track/ShopEvents.h"

void SubscriptionResultModule::OnOpen() {
  const bool isBought = Param == Bought;
  View->Success->SetActive(isBought);
  View->LightPanel->SetActive(isBought);
  View->Failure->SetActive(!isBought);
  if (isBought) PlaySound("dingyuechuxian");

  const bool isGiftOwed = !OtherData::Get().IsGetFirstSubscriptionGift;
  View->CashNum->Parent()->SetActive(isGiftOwed);
  if (isGiftOwed) GrantFirstGift();

  View->Collect->OnClick(this, &SubscriptionResultModule::Collect);
  View->Reactivate->OnClick(this, &SubscriptionResultModule::Reactivate);
  View->CloseBtn->OnClick(this, &SubscriptionResultModule::CloseAtOnce);
  GameLogic::RedrawHintButtons();
}

void SubscriptionResultModule::GrantFirstGift() {
  using namespace GameConfig::Membership;
  PlayerData::Get().AddCash(FirstCash, true);
  PlayerData::Get().AddHint(FirstHintNum, true);
  PlayerData::Get().AddSuperHint(FirstSuperHintNum, true);
  OtherData::Get().IsGetFirstSubscriptionGift = true;
  OtherData::Get().Save();

  View->CashNum->SetText(fmt::format("+{}", FirstCash));
  View->RemindNum->SetText(fmt::format("+{}", FirstHintNum));
  View->FireNum->SetText(fmt::format("+{}", FirstSuperHintNum));
  MembershipFirstTrackEvent{
      .RewardCash = FirstCash, .HintNum = FirstHintNum, .SuperHintNum = FirstSuperHintNum}
      .Trigger();
}

void SubscriptionResultModule::Collect() {
  RemoveView();
  const Ref<MembershipBonusModule> bonus = GetModule<MembershipBonusModule>();
  bonus->StartModule();
  bonus->SetAction(TakeCloseAction());
}

void SubscriptionResultModule::Reactivate() {
  OpenMembershipUITrackEvent{.From = OpenMembershipUIFrom::MembershipExpireUI}.Trigger();
  const Ref<SubscriptionUIModule> offer = GetModule<SubscriptionUIModule>();
  offer->StartModule();
  RemoveView();
  offer->SetAction(TakeCloseAction());
}
