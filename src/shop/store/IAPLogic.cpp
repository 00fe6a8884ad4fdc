/*
 * Turns a purchase reported by the store into goods, membership and analytics. Init hands IAPSDK
 * the catalogue and subscribes to its purchases; from then on Buy, Restore and deliveries that
 * nobody asked for all end in OnBuySucc. That grants the goods, updates the subscription record,
 * pays the first gift and last reports the sale, in this order, because the gift depends on the
 * membership that the update has just written. The membership name, the record in IAPData and the
 * last subscription processed belong together, so SetSubscriptionExpired clears all three.
 */
#include "shop/store/IAPLogic.h"

#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "data/save/StorageHelp.h"
#include "live/pass/BattlePassData.h"
#include "live/race/WeekendActivityData.h"
#include "shop/membership/MembershipRules.h"
#include "shop/offers/OfferRules.h"
#include "shop/store/IAPData.h"
#include "shop/store/IAPSDK.h"
#include "shop/store/ShopProduct.h"
#include "track/ShopEvents.h"

using platform::SubscriptionInfo;
using ShopProduct::TypeOf;

namespace {

// Matters only while a restore is still running, since Restore unsets the click time at its end. A
// purchase that arrives 100 seconds in counts as restored; one at 200 seconds is judged by the
// ad-removal rule alone.
constexpr int restoreClickWaitSeconds = 180;
constexpr int SharedPriceGroup = 0;

// Anything but the two kinds spelled out here, even an empty cell, becomes a subscription.
platform::ProductType KindOf(const IapShopElement& row) {
  if (row.Kind == "consumable") return platform::ProductType::Consumable;
  return row.Kind == "nonconsumable" ? platform::ProductType::NonConsumable
                                     : platform::ProductType::Subscription;
}

platform::ProductDefinition DefinitionOf(const IapShopElement& row) {
  using namespace platform::StoreName;
  return {
      .id = row.Name,
      .type = KindOf(row),
      .storeIds = {{GooglePlay, row.ProductIdGooglePlay},
                   {Amazon, row.ProductIdAmazon},
                   {Apple, row.ProductIdAppleStore}},
      .title = row.Title,
      .price = row.ShowPrice,
  };
}

std::optional<SubscriptionInfo> SubscriptionOf(const IapShopElement& row) {
  return ShopProduct::IsSubscription(row) ? IAPSDK::Instance().GetSubscriptionInfo(row.Name) : std::nullopt;
}

void SetMembership(std::string productId) {
  PlayerData::Get().SubscriptionName = std::move(productId);
  PlayerData::Get().Save();
}

// An empty id cannot tell one purchase from another, so it never matches.
bool WasGranted(const std::string& transactionId) {
  const std::vector<std::string>& granted = PlayerData::Get().GrantedTransactions;
  return !transactionId.empty() && std::ranges::find(granted, transactionId) != granted.end();
}

void NoteGranted(const std::string& transactionId) {
  if (transactionId.empty()) return;
  PlayerData::Get().GrantedTransactions.push_back(transactionId);
  PlayerData::Get().Save();
}

void SetBuyingSubscription(std::string productId) {
  IAPData::Get().BuyingSubscription = std::move(productId);
  IAPData::Get().Save();
}

}  // namespace

void IAPLogic::Init(bool isForce) {
  const bool isAmazon = Util::GetIapProvider() == IapProvider::Amazon;
  std::vector<platform::ProductDefinition> catalogue;
  for (const IapShopElement* row : getAllIapShopElementByGroup()) {
    // A restore row is a button with nothing to sell. On Amazon, a row without an Amazon id has
    // nothing to ask the store for.
    if (TypeOf(*row) == ShopRowType::Restore || (isAmazon && row->ProductIdAmazon.empty())) continue;
    catalogue.push_back(DefinitionOf(*row));
  }
  IAPSDK::Instance().Init(std::move(catalogue), isForce);
  IAPSDK::Instance().OnBuySucc.Subscribe(this, &IAPLogic::OnProcessed);
}

std::vector<const IapShopElement*> IAPLogic::getAllIapShopElementByGroup() const {
  // With price group 2, the rows of groups 0 and 2 pass: group 0 belongs to every catalogue.
  return GetTable<IapShopTable>().Where(
      [group = GameConfig::IapShopTableItemPriceGroup()](const IapShopElement& row) {
        return row.ItemPriceGroup == SharedPriceGroup || row.ItemPriceGroup == group;
      });
}

const IapShopElement* IAPLogic::getIapShopElementByProductIdGroup(std::string_view productId) const {
  // Searches the current group only, so a name that occurs in several groups gives the row with
  // this player's price. The first match wins.
  for (const IapShopElement* row : getAllIapShopElementByGroup()) {
    if (row->Name == productId) return row;
  }
  return nullptr;
}

Task<bool> IAPLogic::Buy(std::string productId) {
  const IapShopElement* row = getIapShopElementByProductIdGroup(productId);
  const bool isSubscription = row && TypeOf(*row) == ShopRowType::Subscription;
  // Saved before the store is asked, because PayFirstGiftOfOwnPurchase compares against it even
  // when the delivery comes after a restart.
  if (isSubscription) SetBuyingSubscription(productId);
  const bool isBought = co_await IAPSDK::Instance().Buy(productId);
  // Another subscription may have been asked for during the wait; its note must survive this
  // failure.
  if (!isBought && isSubscription && IAPData::Get().BuyingSubscription == productId)
    SetBuyingSubscription("");
  co_return isBought;
}

// With the membership that the player bought here, and not in its pop-up, which a kill may keep from opening.
// A purchase that a kill cut short arrives at a later start. A restored membership brings no gift of its own.
void IAPLogic::PayFirstGiftOfOwnPurchase() {
  const std::string& buying = IAPData::Get().BuyingSubscription;
  // With no purchase under way and no membership both names are empty and would match, so the
  // empty case is ruled out first.
  if (buying.empty() || buying != PlayerData::Get().SubscriptionName) return;
  Log::Info("IAPLogic pays the first gift of {}", buying);
  isFirstGiftJustPaid_ = GameLogic::GrantFirstSubscriptionGift();
}

bool IAPLogic::TakeFirstGiftJustPaid() { return std::exchange(isFirstGiftJustPaid_, false); }

Task<bool> IAPLogic::Restore() {
  restoreClickTime = DateTimeUtil::Now();
  const bool isRestored = co_await IAPSDK::Instance().Restore();
  restoreClickTime = {};
  // Covers a subscription whose receipt gave no information, for which UpdateSubscriptionData left
  // the membership unset. Only the name is written here; the billing count stays as it was.
  if (!PlayerData::Get().IsMembership() && !subscriptionName.empty()) SetMembership(subscriptionName);
  co_return isRestored;
}

void IAPLogic::OnProcessed(const platform::Product& product) { OnBuySucc(product.id, product.transactionId); }

void IAPLogic::OnBuySucc(const std::string& productId, const std::string& transactionId) {
  Log::Info("IAPLogic OnBuySucc transactionID:{} productId:{}", transactionId, productId);
  // The goods and the note that they were given reach the disk together, before the store finishes.
  const StorageHelp::Together together;
  PlayerData::Get().SetIsBought(true);
  PlayerData::Get().Save();
  const IapShopElement* row = getIapShopElementByProductIdGroup(productId);
  // A product outside the current group grants nothing, and its transaction is not noted, so a
  // later delivery can still be granted.
  if (!row) return;

  // Read before NoteGranted adds the id, or a first delivery would pass for a repeat further down
  // and go unreported.
  const bool wasGranted = WasGranted(transactionId);
  if (wasGranted) {
    Log::Info("IAPLogic the goods of {} were given before", transactionId);
  } else {
    doBuySuccess(productId);
    NoteGranted(transactionId);
  }
  if (TypeOf(*row) == ShopRowType::Subscription) {
    subscriptionName = productId;
    IAPSDK::PrintSubscriptionInfo(IAPSDK::Instance().GetSubscriptionInfo(productId));
  }
  // Runs for a repeated transaction too: after an expiry it can set the membership again without
  // giving the goods twice.
  const bool isCounted = UpdateSubscriptionData(*row, transactionId);
  PayFirstGiftOfOwnPurchase();
  if (wasGranted || isCounted || IsRestored(*row)) return;

  IAPBuySuccTrackEvent{.Name = row->Name,
                       .RewardCash = ShopProduct::CoinsOf(*row),
                       .HintNum = row->HintNum,
                       .SuperHintNum = row->SuperHintNum,
                       .TicketNum = row->TicketNum,
                       .TransactionId = transactionId,
                       .Price = CalcPrice(productId)}
      .Trigger();
}

// Ad removal that reaches a player on the first level is taken for the store's own restore after a reinstall.
bool IAPLogic::IsRestored(const IapShopElement& row) const {
  return (DateTimeUtil::Now() - restoreClickTime).TotalSeconds() <= restoreClickWaitSeconds ||
         (PlayerData::Get().Level <= 1 && ShopProduct::RemovesAds(row));
}

// Takes each kind of goods from its own column or rule, so one row may grant several: 5 hints, no
// super hints and 1000 coins make two additions. It does not look for repeats; OnBuySucc does that
// before the call.
void IAPLogic::doBuySuccess(std::string_view productId) {
  const IapShopElement* row = getIapShopElementByProductIdGroup(productId);
  if (!row) return;

  PlayerData& player = PlayerData::Get();
  if (row->HintNum > 0) player.AddHint(row->HintNum, true);
  if (row->SuperHintNum > 0) player.AddSuperHint(row->SuperHintNum, true);
  if (const int tickets = ShopProduct::TicketsOf(*row); tickets > 0)
    WeekendActivityData::Get().AddTicket(tickets, true);
  if (ShopProduct::IsOffer(*row)) GameLogic::EndBoughtOffer();
  if (ShopProduct::RemovesAds(*row)) {
    player.SetIsRemoveAd(true);
    player.Save();
  }
  // Not in its pop-up, which is gone if the store delivers after a restart.
  if (TypeOf(*row) == ShopRowType::GoldenTicket) {
    BattlePassData::Get().BuyGoldenTicket = true;
    BattlePassData::Get().Save();
  }
  if (const int coins = ShopProduct::CoinsOf(*row); coins > 0) player.AddCash(coins, true);
}

bool IAPLogic::UpdateSubscriptionData(const IapShopElement& row, const std::string& transactionId) {
  // Without readable subscription data nothing is recorded, and the billing passes as not yet
  // counted.
  const std::optional<SubscriptionInfo> info = SubscriptionOf(row);
  if (!info) return false;

  IAPData& data = IAPData::Get();
  // A first billing sets the count to 0, and one with a new purchase date makes it 1. The same
  // billing delivered again matches the stored date and changes nothing. Another subscription
  // starts again from 0, with its own original transaction.
  if (row.Name != PlayerData::Get().SubscriptionName) {
    SetMembership(row.Name);
    data.SubscriptionNum = 0;
    data.OriginalTransactionId = transactionId;
  } else if (data.PurchaseDate == info->purchaseDate) {
    return true;
  } else {
    ++data.SubscriptionNum;
  }
  data.PurchaseDate = info->purchaseDate;
  data.Save();
  return false;
}

float IAPLogic::CalcPrice(std::string_view productId) const {
  const IapShopElement* row = getIapShopElementByProductIdGroup(productId);
  if (!row) return 0;
  const std::optional<SubscriptionInfo> info = SubscriptionOf(*row);
  // With Price 9.99 and OldPrice 4.99, a free trial gives 0 and the introductory period 4.99. Any
  // other state, an unreadable receipt included, gives 9.99.
  if (info && info->IsFreeTrial()) return 0;
  return info && info->IsIntroductoryPricePeriod() ? row->OldPrice : row->Price;
}

// One that has run out without being cancelled is waiting for its renewal.
bool IAPLogic::IsValidSubscription(std::string_view productId) const {
  using enum SubscriptionInfo::Answer;
  // If the store cannot say whether it has expired, it is not valid; nor is an expired one whose
  // cancelled state is unsupported.
  const std::optional<SubscriptionInfo> info = IAPSDK::Instance().GetSubscriptionInfo(productId);
  return info && (info->expired == No || (info->expired == Yes && info->cancelled == No));
}

void IAPLogic::SetSubscriptionExpired() {
  if (!PlayerData::Get().IsMembership()) return;
  IAPData& data = IAPData::Get();
  // Sent before the fields are cleared, since it reads them. The stored count leaves out the first
  // billing, so after 2 renewals the event says 3.
  IAPSubscriptionExpiredTrackEvent{.SubscriptionName = PlayerData::Get().SubscriptionName,
                                   .SubscriptionNum = data.SubscriptionNum + 1,
                                   .OriginalTransactionId = data.OriginalTransactionId}
      .Trigger();
  SetMembership("");
  // Or the next restore would revive it.
  subscriptionName.clear();
  data.SubscriptionNum = -1;
  data.OriginalTransactionId.clear();
  data.Save();
}
