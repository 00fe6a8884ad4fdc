#pragma once

#include "data/tables/IapShopTable.h"

// The meanings of a shop row's Type.
enum class ShopRowType {
  Restore = -2,
  ShowAll,
  CoinPack,
  BeginnerOffer,
  SaleOffer,
  RemoveAds,
  Subscription,
  ItemPack,
  GoldenTicket
};

// What every seller asks of a row of the shop table.
namespace ShopProduct {

inline ShopRowType TypeOf(const IapShopElement& row) { return static_cast<ShopRowType>(row.Type); }
inline bool IsOffer(const IapShopElement& row) {
  return TypeOf(row) == ShopRowType::BeginnerOffer || TypeOf(row) == ShopRowType::SaleOffer;
}
inline bool RemovesAds(const IapShopElement& row) {
  return row.NoAd == 1 || TypeOf(row) == ShopRowType::RemoveAds;
}
inline bool HasBoosters(const IapShopElement& row) { return row.HintNum > 0 || row.SuperHintNum > 0; }
inline bool IsSubscription(const IapShopElement& row) { return row.Kind == "subscription"; }

// In the current price group; null when it is not there.
const IapShopElement* Find(std::string_view productId);
std::vector<const IapShopElement*> OfType(ShopRowType type);

// The store's price, or else the table's.
std::string PriceOf(const IapShopElement& row);
// With the card sets' shop bonus.
int CoinsOf(const IapShopElement& row);
// None unless the open offer carries tickets.
int TicketsOf(const IapShopElement& row);
// In percent; 0 without that privilege.
int CardBonus();
// In percent: the row's own and the card sets'.
int BonusOf(const IapShopElement& row);
// Beside its goods, for a player who still sees them.
bool AlsoEndsAds(const IapShopElement& row);

// How many times its price the season's golden track is worth.
int GoldenTicketValue(const IapShopElement& ticket);
int TimesItsPrice(int coins, int hints, int superHints, float price);

}  // namespace ShopProduct
