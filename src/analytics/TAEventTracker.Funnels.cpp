#include "analytics/TAEventTracker.h"

#include "analytics/TAHelp.h"
#include "data/save/StatData.h"
#include "data/tables/IapShopTable.h"
#include "shop/store/IAPData.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"
#include "shop/store/ShopProduct.h"

namespace {

Properties NewTrackId(const std::string& funnel) {
  return {{funnel + "_track_id", Random::Range(1'000'000, 10'000'000)}};
}

Properties SubscriptionOf(const std::string& productId) {
  const auto info = IAPSDK::Instance().GetSubscriptionInfo(productId);
  return {{"original_transaction_id", IAPData::Get().OriginalTransactionId},
          {"subscription_num", IAPData::Get().SubscriptionNum},
          {"is_free_trial", info && info->IsFreeTrial()},
          {"is_introductory", info && info->IsIntroductoryPricePeriod()}};
}

}  // namespace

void TAEventTracker::RegisterPurchases() {
  RegisterPurchaseScreen<OpenShopUITrackEvent, ClickShopItemTrackEvent>("ShopUI");
  RegisterPurchaseScreen<OpenLimitedSaleUITrackEvent, ClickLimitedSaleItemTrackEvent>("LimitedSaleUI");
  RegisterPurchaseScreen<OpenRemoveAdUITrackEvent, ClickRemoveAdItemTrackEvent>("RemoveAdUI");
  RegisterPurchaseScreen<OpenMembershipUITrackEvent, ClickMembershipItemTrackEvent>("MembershipUI");
  RegisterPurchaseScreen<OpenSimpleShopUITrackEvent, ClickSimpleShopItemTrackEvent>("SimpleShopUI");
  RegisterPurchaseScreen<OpenLuckySpinLimitedSaleUITrackEvent, ClickLuckySpinLimitedSaleItemTrackEvent>(
      "LuckySpinLimitedSaleUI");
  On<IAPBuySuccTrackEvent>([this](const IAPBuySuccTrackEvent& purchase) { LogIapBuySucc(purchase); });
  On<IAPSubscriptionExpiredTrackEvent>([](const IAPSubscriptionExpiredTrackEvent& expiry) {
    TAHelp::Track("payment_subscription_expire",
                  PlayersLevel() + Properties{{"product_name", expiry.SubscriptionName},
                                              {"subscription_num", expiry.SubscriptionNum},
                                              {"original_transaction_id", expiry.OriginalTransactionId}});
  });
}

template <class Open, class Click>
void TAEventTracker::RegisterPurchaseScreen(const char* ui) {
  On<Open>([this, ui](const Open& open) {
    contexts_[ui] = NewTrackId("payment") + Properties{{"ui", ui}} + LevelContext() +
                    Properties{{"from", NameOf(open.From)}};
    TAHelp::Track("payment_open", contexts_[ui]);
  });
  On<Click>([this, ui](const Click& click) {
    buySuccParams = contexts_[ui] + Properties{{"product_name", click.Name}};
    TAHelp::Track("payment_click", buySuccParams);
  });
}

void TAEventTracker::LogIapBuySucc(const IAPBuySuccTrackEvent& purchase) const {
  const IapShopElement* row = IAPLogic::Instance().getIapShopElementByProductIdGroup(purchase.Name);
  if (!row) return;
  // The total already includes this purchase.
  const bool isFirstPay = purchase.Price > 0 && StatData::Get().Dollar == purchase.Price;
  Properties payment{{"transaction_id", purchase.TransactionId},
                     {"product_name", purchase.Name},
                     {"price", purchase.Price},
                     {"is_first_pay", isFirstPay},
                     {"kind", row->Kind}};
  const bool isSubscription = ShopProduct::IsSubscription(*row);
  if (isSubscription) payment += SubscriptionOf(purchase.Name);

  const bool isRenewal = isSubscription && IAPData::Get().OriginalTransactionId != purchase.TransactionId;
  if (buySuccParams.IsEmpty()) {
    payment += LevelContext();
  } else if (!isRenewal && buySuccParams.AsJson().at("product_name") == purchase.Name) {
    payment = buySuccParams + payment;
  }
  TAHelp::Track("payment_succ", payment);
}

void TAEventTracker::BeginFunnel(const std::string& funnel, const std::string& event,
                                 const Properties& properties) {
  contexts_[funnel] = NewTrackId(funnel);
  ContinueFunnel(funnel, event, properties);
}

void TAEventTracker::ContinueFunnel(const std::string& funnel, const std::string& event,
                                    const Properties& more) {
  TAHelp::Track(event, contexts_[funnel] += more);
}

void TAEventTracker::RegisterLuckySpin() {
  static constexpr char Spin[] = "lucky_spin";
  On<LuckySpinButtonAppearTrackEvent>([this](const LuckySpinButtonAppearTrackEvent& button) {
    BeginFunnel(Spin, "lucky_spin_button_appear",
                LevelContext() + Properties{{"wrong_type", NameOf(button.WrongType)},
                                            {"is_button_disappear", button.IsButtonDisappear}});
  });
  On<LuckySpinButtonClickTrackEvent>([this] { ContinueFunnel(Spin, "lucky_spin_button_click"); });
  On<LuckySpinStopTrackEvent>([this] { ContinueFunnel(Spin, "lucky_spin_stop"); });
  On<LuckySpinCoinOpenTrackEvent>([this](const LuckySpinCoinOpenTrackEvent& prize) {
    ContinueFunnel(Spin, "lucky_spin_coin_open",
                   {{"lucky_spin_id", prize.LuckySpinId},
                    {"reward_cash", prize.RewardCash},
                    {"rv_multiple", prize.RVMultiple}});
  });
  On<LuckySpinCoinRVClickTrackEvent>([this] { ContinueFunnel(Spin, "lucky_spin_coin_rv_click"); });
  On<LuckySpinItemOpenTrackEvent>([this](const LuckySpinItemOpenTrackEvent& prize) {
    ContinueFunnel(Spin, "lucky_spin_item_open",
                   {{"lucky_spin_id", prize.LuckySpinId},
                    {"is_hint", prize.IsHint},
                    {"is_super_hint", prize.IsSuperHint}});
  });
  On<LuckySpinItemRVClickTrackEvent>([this] { ContinueFunnel(Spin, "lucky_spin_item_rv_click"); });
}

void TAEventTracker::RegisterPrompts() {
  On<WeekendActivitySpinCoinOpenTrackEvent>([this](const WeekendActivitySpinCoinOpenTrackEvent& prize) {
    BeginFunnel("weekend_activity_spin", "weekend_activity_spin_coin_open",
                PlayersLevel() + RaceOf(prize) + Properties{{"weekend_activity_group_id", prize.GroupId}});
  });
  On<WeekendActivitySpinCoinRVClickTrackEvent>(
      [this] { ContinueFunnel("weekend_activity_spin", "weekend_activity_spin_coin_rv_click"); });
  On<DCNewFeatureOpenTrackEvent>(
      [this] { BeginFunnel("dc_new_feature", "dc_new_feature_open", LevelContext()); });
  On<DCNewFeatureClickTrackEvent>([this] { ContinueFunnel("dc_new_feature", "dc_new_feature_click"); });
  On<DCRemindOpenTrackEvent>([this] { BeginFunnel("dc_remind", "dc_remind_open", LevelContext()); });
  On<DCRemindClickTrackEvent>([this] { ContinueFunnel("dc_remind", "dc_remind_click"); });
  On<DailyRewardOpenTrackEvent>([this](const DailyRewardOpenTrackEvent& bonus) {
    BeginFunnel("daily_reward", "daily_reward_open",
                PlayersLevel() + Properties{{"is_have_rv_double_button", bonus.IsHaveRVDoubleButton},
                                            {"daily_bonus_id", bonus.DailyBonusId}});
  });
  On<DailyRewardRVClickTrackEvent>([this] { ContinueFunnel("daily_reward", "daily_reward_rv_click"); });
}
