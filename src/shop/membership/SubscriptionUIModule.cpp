/*
 * Runs the membership offer from opening to purchase. OnOpen looks the product up by the id from
 * ABTestDebug, and the perks, prices and terms are filled from that row, the game settings and the
 * gift flag. Three timers work together to make the card shine until the screen closes or a
 * purchase succeeds. Buy then hands the close action on to the result screen.
 */
#include "shop/membership/SubscriptionUIModule.h"

#include "data/remote/ABTestDebug.h"
#include "data/save/OtherData.h"
#include "live/bonus/DailyRewordModule.h"
#include "shop/membership/SubscriptionResultModule.h"
#include "shop/membership/SubscriptionTerms.h"
#include "shop/store/ShopModule.h"
#include "shop/store/StoreRules.h"
#include "track/ShopEvents.h"

namespace {

// The free-trial label is shown for this product id alone.
constexpr char ProductWithFreeTrial[] = "membership";
constexpr float FirstShineDelay = 2.5f;
constexpr float ShineSeconds = 1;
// The card shines again once this many whole seconds have gone by since the last shine began.
constexpr int SecondsBetweenShines = 9;
// Long enough never to end: it is restarted at each shine.
constexpr float ShineClockSeconds = 99999;

}  // namespace

void SubscriptionUIModule::OnOpen() {
  product_ = ShopProduct::Find(ABTestDebug::SubscriptionName());
  // The methods below dereference product_ without a check, so an unknown id has to end the
  // opening here.
  if (!product_) return Refuse();

  // Ends timers that an earlier opening may have left, before their refs are overwritten.
  StopShining();
  showflash = DOTimer::Delay(this, "waitaniover", FirstShineDelay, [this] { KeepShining(); });
  ShowPerks();
  ShowPrices();
  View->ShowMsg->SetText(SubscriptionTerms(ShopProduct::PriceOf(*product_)));
  // Back to the top, in case the terms were left scrolled.
  View->Terms->SetOffset(0);
  View->BuyBtn->OnClick(this, &SubscriptionUIModule::Buy);
  View->CloseBtn->OnClick(this, &SubscriptionUIModule::Close);
}

void SubscriptionUIModule::ShowPerks() {
  using namespace GameConfig::Membership;
  const bool hasHadGift = OtherData::Get().IsGetFirstSubscriptionGift;
  View->ShowReward->SetActive(!hasHadGift);
  View->tsMsg->SetActive(hasHadGift);
  View->DailyGetGold->SetText(EveryDayCash);
  View->FirstCashNum->SetText(fmt::format("+{}", FirstCash));
  View->FirstRemindNum->SetText(fmt::format("+{}", FirstHintNum));
  View->FirstFireNum->SetText(fmt::format("+{}", FirstSuperHintNum));
}

void SubscriptionUIModule::ShowPrices() {
  // The gift flag stands for having subscribed before. Exactly one of the three labels shows:
  // Price if the flag is set, otherwise FreeFirstShow for the free-trial product and
  // FirstShowPrice for the others.
  const bool isReturning = OtherData::Get().IsGetFirstSubscriptionGift;
  const bool hasFreeTrial = product_->Name == ProductWithFreeTrial;
  View->Price->SetActive(isReturning);
  View->FreeFirstShow->SetActive(!isReturning && hasFreeTrial);
  View->FirstShowPrice->SetActive(!isReturning && !hasFreeTrial);

  View->FreeFirstShow->SetText("3 Days Free Trial");
  View->FirstShowPrice->SetText(GameLogic::GetOldPrice(*product_) + "/week");
  const std::string weekly = ShopProduct::PriceOf(*product_) + "/Week";
  View->OldPrice->SetText(weekly);
  View->FreeOldPrice->SetText(weekly);
  View->Price->SetText(weekly);
}

void SubscriptionUIModule::KeepShining() {
  View->VipCard->SetFloat("_Play", 1);
  Shine();
  ShowRemindFlashTime =
      DOTimer::Drive(this, "ShowRemindFlashTime", ShineClockSeconds, [this](float progress) {
        // Progress times the full length is the seconds gone by. The cast drops the fraction: 9.9
        // becomes 9 and waits on, 10.0 passes, so a shine starts about every ten seconds.
        if (static_cast<int>(progress * ShineClockSeconds) <= SecondsBetweenShines) return;
        Shine();
        // Sets the count back; without it every later tick would start another shine.
        ShowRemindFlashTime->reStartTimer();
      });
}

void SubscriptionUIModule::Shine() {
  // Two shines at once would both write _StartTime, so the running one is ended first.
  DOTimer::Cancel(shine_);
  shine_ = DOTimer::Drive(this, "x", ShineSeconds,
                          [this](float progress) { View->VipCard->SetFloat("_StartTime", progress); });
}

void SubscriptionUIModule::StopShining() {
  for (const Ref<DOTimer>& timer : {showflash, ShowRemindFlashTime, shine_}) DOTimer::Cancel(timer);
  View->VipCard->SetFloat("_StartTime", 0);
}

Task<> SubscriptionUIModule::Buy() {
  ClickMembershipItemTrackEvent{.Name = product_->Name}.Trigger();
  // A purchase that does not succeed leaves the offer open and the card still shining.
  if (!co_await GameLogic::BuyUnderOverlay(product_->Name)) co_return;

  StopShining();
  // Taken before the close, so that it can go to the result screen.
  Action closeAction = TakeCloseAction();
  CloseAtOnce();
  GetModule<ShopModule>()->RefreshAllItem();
  GameLogic::RedrawHintButtons();
  GetModule<DailyRewordModule>()->RefreshSubstype();

  const Ref<SubscriptionResultModule> result = GetModule<SubscriptionResultModule>();
  result->StartModule(SubscriptionResultModule::Bought);
  result->SetAction(std::move(closeAction));
}

void SubscriptionUIModule::OnClosed() { CloseMembershipUITrackEvent{}.Trigger(); }
