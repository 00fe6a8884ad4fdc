/*
 * Opens as a welcome or an expiry notice depending on Param, settles the first gift, and leads on
 * to the next screen. Collect goes to the daily coins and Reactivate to the offer; both pass the
 * close action along to the screen they start.
 */
#include "shop/membership/SubscriptionResultModule.h"

#include "core/AudioMng.h"
#include "core/GameConfig.h"
#include "shop/membership/MembershipBonusModule.h"
#include "shop/membership/MembershipRules.h"
#include "shop/membership/SubscriptionUIModule.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/StoreRules.h"
#include "track/ShopEvents.h"

void SubscriptionResultModule::OnOpen() {
  const bool isBought = Param == Bought;
  View->Success->SetActive(isBought);
  View->LightPanel->SetActive(isBought);
  View->Failure->SetActive(!isBought);
  if (isBought) PlaySound("dingyuechuxian");

  // Taken outside the condition below, so it is called for both variants and not skipped when the
  // || stops early.
  const bool isPaidWithPurchase = IAPLogic::Instance().TakeFirstGiftJustPaid();
  // The grant stands first because it has side effects and must run on each opening. With the
  // Expired variant the gift shows only if it is paid right here.
  const bool isGiftPaid = GameLogic::GrantFirstSubscriptionGift() || (isBought && isPaidWithPurchase);
  View->CashNum->Parent()->SetActive(isGiftPaid);
  if (isGiftPaid) ShowFirstGift();

  View->Collect->OnClick(this, &SubscriptionResultModule::Collect);
  View->Reactivate->OnClick(this, &SubscriptionResultModule::Reactivate);
  View->CloseBtn->OnClick(this, &SubscriptionResultModule::CloseAtOnce);
  // Comes after the grant, which may have raised the hint counts.
  GameLogic::RedrawHintButtons();
}

void SubscriptionResultModule::ShowFirstGift() {
  using namespace GameConfig::Membership;
  View->CashNum->SetText(fmt::format("+{}", FirstCash));
  View->RemindNum->SetText(fmt::format("+{}", FirstHintNum));
  View->FireNum->SetText(fmt::format("+{}", FirstSuperHintNum));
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
