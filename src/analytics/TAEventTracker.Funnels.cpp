/*
 * Reports sequences of player steps, such as opening a shop, clicking a product and paying, or
 * using a lucky spin, so that the steps of one run can be linked. The first step draws a new track
 * id and stores its properties in a member of the tracker; later steps send that stored set again,
 * with anything they add. Shop screens use LogOpenUI and LogClickItem, the other sequences
 * BeginFunnel and ContinueFunnel. A click also fills buySuccParams, from which a later purchase
 * takes its context, so the order of open, click and purchase matters.
 */
#include "analytics/TAEventTracker.h"

#include "analytics/TAHelp.h"
#include "data/save/StatData.h"
#include "data/tables/IapShopTable.h"
#include "shop/store/IAPData.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"
#include "shop/store/ShopProduct.h"

namespace {

// Seven digits, drawn anew at each funnel's first step.
int NewTrackId() { return Random::Range(1'000'000, 10'000'000); }

Properties SubscriptionOf(const std::string& productId) {
  // The info may be null, in which case both flags are sent as false. The id and the count come
  // from the saved data and do not depend on it.
  const auto info = IAPSDK::Instance().GetSubscriptionInfo(productId);
  return {{"original_transaction_id", IAPData::Get().OriginalTransactionId},
          {"subscription_num", IAPData::Get().SubscriptionNum},
          {"is_free_trial", info && info->IsFreeTrial()},
          {"is_introductory", info && info->IsIntroductoryPricePeriod()}};
}

}  // namespace

void TAEventTracker::LogOpenUI(const std::string& from, const std::string& ui, Properties& params) {
  // Assigns the whole set, so nothing from an earlier opening of the same screen remains. The
  // caller passes the member that belongs to its screen, which keeps the ids of different screens
  // apart.
  params = Properties{{"payment_track_id", NewTrackId()}, {"ui", ui}} + LevelContext() +
           Properties{{"from", from}};
  TAHelp::Track("payment_open", params);
}

// Clicks on one opened screen share its id.
void TAEventTracker::LogClickItem(const Properties& params, const std::string& name) {
  // Joins into buySuccParams and leaves the screen's own set untouched, so a second click does not
  // inherit the first one's product. Only the latest click, from whichever screen, is kept for the
  // purchase.
  buySuccParams = params + Properties{{"product_name", name}};
  TAHelp::Track("payment_click", buySuccParams);
}

void TAEventTracker::OnOpenShopUI(const OpenShopUITrackEvent& open) {
  LogOpenUI(NameOf(open.From), "ShopUI", shopParams);
}
void TAEventTracker::OnClickShopItem(const ClickShopItemTrackEvent& click) {
  LogClickItem(shopParams, click.Name);
}

void TAEventTracker::OnOpenLimitedSaleUI(const OpenLimitedSaleUITrackEvent& open) {
  LogOpenUI(NameOf(open.From), "LimitedSaleUI", limitedSaleParams);
}
void TAEventTracker::OnClickLimitedSaleItem(const ClickLimitedSaleItemTrackEvent& click) {
  LogClickItem(limitedSaleParams, click.Name);
}

void TAEventTracker::OnOpenRemoveAdUI(const OpenRemoveAdUITrackEvent& open) {
  LogOpenUI(NameOf(open.From), "RemoveAdUI", removeAdParams);
}
void TAEventTracker::OnClickRemoveAdItem(const ClickRemoveAdItemTrackEvent& click) {
  LogClickItem(removeAdParams, click.Name);
}

void TAEventTracker::OnOpenMembershipUI(const OpenMembershipUITrackEvent& open) {
  LogOpenUI(NameOf(open.From), "MembershipUI", membershipParams);
}
void TAEventTracker::OnClickMembershipItem(const ClickMembershipItemTrackEvent& click) {
  LogClickItem(membershipParams, click.Name);
}

void TAEventTracker::OnOpenSimpleShopUI(const OpenSimpleShopUITrackEvent& open) {
  LogOpenUI(NameOf(open.From), "SimpleShopUI", simpleShopParams);
}
void TAEventTracker::OnClickSimpleShopItem(const ClickSimpleShopItemTrackEvent& click) {
  LogClickItem(simpleShopParams, click.Name);
}

void TAEventTracker::OnOpenLuckySpinLimitedSaleUI(const OpenLuckySpinLimitedSaleUITrackEvent& open) {
  LogOpenUI(NameOf(open.From), "LuckySpinLimitedSaleUI", luckySpinLimitedSaleParams);
}
void TAEventTracker::OnClickLuckySpinLimitedSaleItem(const ClickLuckySpinLimitedSaleItemTrackEvent& click) {
  LogClickItem(luckySpinLimitedSaleParams, click.Name);
}

void TAEventTracker::OnIAPBuySucc(const IAPBuySuccTrackEvent& purchase) {
  // A product without a shop row ends only this call; the gain below is still reported.
  LogIapBuySucc(purchase.Name, purchase.TransactionId, purchase.Price);
  LogGain(GainOf(purchase));
}

void TAEventTracker::LogIapBuySucc(const std::string& name, const std::string& transactionId,
                                   float price) const {
  const IapShopElement* row = IAPLogic::Instance().getIapShopElementByProductIdGroup(name);
  if (!row) return;
  // The total already includes this purchase.
  const bool isFirstPay = price > 0 && StatData::Get().Dollar == price;
  // is_first_pay holds when the total spent equals this price. A first purchase at 5 leaves the
  // total at 5 and gives true; a second at 5 makes it 10 and gives false. A price of 0 never
  // counts as a first payment.
  Properties payment{{"transaction_id", transactionId},
                     {"product_name", name},
                     {"price", price},
                     {"is_first_pay", isFirstPay},
                     {"kind", row->Kind}};
  const bool isSubscription = ShopProduct::IsSubscription(*row);
  if (isSubscription) payment += SubscriptionOf(name);

  // A subscription's first transaction has the same id as the original one, so a different id
  // marks a renewal. The player did not click for a renewal, so it must not take over the context
  // of a click.
  const bool isRenewal = isSubscription && IAPData::Get().OriginalTransactionId != transactionId;
  if (buySuccParams.IsEmpty()) {
    // No click has been stored, so the current level stands in for the screen's context.
    payment += LevelContext();
  } else if (!isRenewal && buySuccParams.AsJson().at("product_name") == name) {
    // The payment's values come last and win a shared name. After a click on product A, a purchase
    // of A gains that screen's payment_track_id, ui and from. A purchase of B, or a renewal,
    // matches neither branch and goes out with the payment's own values alone.
    payment = buySuccParams + payment;
  }
  TAHelp::Track("payment_succ", payment);
}

void TAEventTracker::OnIAPSubscriptionExpired(const IAPSubscriptionExpiredTrackEvent& expiry) {
  LogIAPSubscriptionExpired(expiry.SubscriptionName, expiry.SubscriptionNum, expiry.OriginalTransactionId);
}

void TAEventTracker::LogIAPSubscriptionExpired(const std::string& name, int subscriptionNum,
                                               const std::string& originalTransactionId) {
  // The count and the original id are those of the event, not the ones now in IAPData, which
  // SubscriptionOf reads for a purchase.
  TAHelp::Track("payment_subscription_expire",
                PlayersLevel() + Properties{{"product_name", name},
                                            {"subscription_num", subscriptionNum},
                                            {"original_transaction_id", originalTransactionId}});
}

// Starts a run by replacing the whole context, so no value of the previous run can leak into this
// one. The first event is then sent by the same path as the later ones.
void TAEventTracker::BeginFunnel(Properties& context, const std::string& event, Properties properties) {
  context = std::move(properties);
  ContinueFunnel(context, event);
}

void TAEventTracker::ContinueFunnel(Properties& context, const std::string& event, const Properties& more) {
  // The join changes the stored context before sending, so values added at one step are repeated
  // at every later step until BeginFunnel replaces them.
  TAHelp::Track(event, context += more);
}

void TAEventTracker::OnLuckySpinButtonAppear(const LuckySpinButtonAppearTrackEvent& button) {
  // The button's appearance, not the click, starts the run, so each lucky spin step below reports
  // the id drawn here along with the level and wrong_type of that moment.
  BeginFunnel(luckySpinParams, "lucky_spin_button_appear",
              Properties{{"lucky_spin_track_id", NewTrackId()}} + LevelContext() +
                  Properties{{"wrong_type", NameOf(button.WrongType)},
                             {"is_button_disappear", button.IsButtonDisappear}});
}

void TAEventTracker::OnLuckySpinButtonClick(const LuckySpinButtonClickTrackEvent&) {
  ContinueFunnel(luckySpinParams, "lucky_spin_button_click");
}

void TAEventTracker::OnLuckySpinStop(const LuckySpinStopTrackEvent&) {
  ContinueFunnel(luckySpinParams, "lucky_spin_stop");
}

void TAEventTracker::OnLuckySpinCoinOpen(const LuckySpinCoinOpenTrackEvent& prize) {
  // These values stay in the context, so lucky_spin_coin_rv_click reports the prize too without
  // being given it.
  ContinueFunnel(luckySpinParams, "lucky_spin_coin_open",
                 {{"lucky_spin_id", prize.LuckySpinId},
                  {"reward_cash", prize.RewardCash},
                  {"rv_multiple", prize.RVMultiple}});
}

void TAEventTracker::OnLuckySpinCoinRVClick(const LuckySpinCoinRVClickTrackEvent&) {
  ContinueFunnel(luckySpinParams, "lucky_spin_coin_rv_click");
}

void TAEventTracker::OnLuckySpinItemOpen(const LuckySpinItemOpenTrackEvent& prize) {
  // Shares the lucky_spin_id key with the coin prize; if both open in one run, the later id
  // replaces the earlier in the same place.
  ContinueFunnel(luckySpinParams, "lucky_spin_item_open",
                 {{"lucky_spin_id", prize.LuckySpinId},
                  {"is_hint", prize.IsHint},
                  {"is_super_hint", prize.IsSuperHint}});
}

void TAEventTracker::OnLuckySpinItemRVClick(const LuckySpinItemRVClickTrackEvent&) {
  ContinueFunnel(luckySpinParams, "lucky_spin_item_rv_click");
}

void TAEventTracker::OnWeekendActivitySpinCoinOpen(const WeekendActivitySpinCoinOpenTrackEvent& prize) {
  // This run begins at the prize, so the id is drawn here and the click that follows reuses it.
  BeginFunnel(weekendActivitySpinParams, "weekend_activity_spin_coin_open",
              Properties{{"weekend_activity_spin_track_id", NewTrackId()}} + GroupOf(prize));
}

void TAEventTracker::OnWeekendActivitySpinCoinRVClick(const WeekendActivitySpinCoinRVClickTrackEvent&) {
  ContinueFunnel(weekendActivitySpinParams, "weekend_activity_spin_coin_rv_click");
}

void TAEventTracker::OnDCNewFeatureOpen(const DCNewFeatureOpenTrackEvent&) {
  // Has a context separate from the DC reminder's, so either run can start without disturbing the
  // other's id.
  BeginFunnel(dcNewFeatureParams, "dc_new_feature_open",
              Properties{{"dc_new_feature_track_id", NewTrackId()}} + LevelContext());
}

void TAEventTracker::OnDCNewFeatureClick(const DCNewFeatureClickTrackEvent&) {
  ContinueFunnel(dcNewFeatureParams, "dc_new_feature_click");
}

void TAEventTracker::OnDCRemindOpen(const DCRemindOpenTrackEvent&) {
  BeginFunnel(dcRemindParams, "dc_remind_open",
              Properties{{"dc_remind_track_id", NewTrackId()}} + LevelContext());
}

void TAEventTracker::OnDCRemindClick(const DCRemindClickTrackEvent&) {
  ContinueFunnel(dcRemindParams, "dc_remind_click");
}

void TAEventTracker::OnDailyRewardOpen(const DailyRewardOpenTrackEvent& bonus) {
  // Uses PlayersLevel where the DC runs use LevelContext. The bonus id and the button flag are
  // stored too, so the click below repeats them.
  BeginFunnel(dailyRewardParams, "daily_reward_open",
              Properties{{"daily_reward_track_id", NewTrackId()}} + PlayersLevel() +
                  Properties{{"is_have_rv_double_button", bonus.IsHaveRVDoubleButton},
                             {"daily_bonus_id", bonus.DailyBonusId}});
}

void TAEventTracker::OnDailyRewardRVClick(const DailyRewardRVClickTrackEvent&) {
  ContinueFunnel(dailyRewardParams, "daily_reward_rv_click");
}
