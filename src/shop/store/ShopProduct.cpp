/*
 * Answers questions about a shop row by joining the table's values with the store's prices, the
 * card sets' bonus and the player's save. The functions keep no state of their own, so an answer
 * can change between two calls as those sources change.
 */
#include "shop/store/ShopProduct.h"

#include "core/GameConfig.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "live/pass/BattlePassLogic.h"
#include "progression/cards/CardMngLogic.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"

namespace ShopProduct {

const IapShopElement* Find(std::string_view productId) {
  return IAPLogic::Instance().getIapShopElementByProductIdGroup(productId);
}

std::vector<const IapShopElement*> OfType(ShopRowType type) {
  std::vector<const IapShopElement*> rows = IAPLogic::Instance().getAllIapShopElementByGroup();
  // Erasing keeps the remaining rows in table order, which ShopList relies on when it cuts a
  // window of neighbours.
  std::erase_if(rows, [type](const IapShopElement* row) { return TypeOf(*row) != type; });
  return rows;
}

std::string PriceOf(const IapShopElement& row) {
  const std::string price = IAPSDK::Instance().GetLocalPrice(row.Name);
  return price.empty() ? row.ShowPrice : price;
}

int CoinsOf(const IapShopElement& row) { return CardMngLogic::Instance().BackShopItemReward(row.CashNum); }

int TicketsOf(const IapShopElement& row) { return OtherData::Get().CanShowTicket ? row.TicketNum : 0; }

int CardBonus() {
  int percent = 0;
  // Called with 0 coins for the sake of the percentage alone, which stays 0 if the call does not
  // write it.
  CardMngLogic::Instance().BackShopItemReward(0, &percent);
  return percent;
}

int BonusOf(const IapShopElement& row) { return row.More + CardBonus(); }

bool AlsoEndsAds(const IapShopElement& row) {
  return row.NoAd == 1 && TypeOf(row) != ShopRowType::RemoveAds && !PlayerData::Get().IsRemoveAd();
}

int GoldenTicketValue(const IapShopElement& ticket) {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  return TimesItsPrice(pass.GetAllValueByType(PassReward::Coins), pass.GetAllValueByType(PassReward::Hint),
                       pass.GetAllValueByType(PassReward::SuperHint), ticket.Price);
}

int TimesItsPrice(int coins, int hints, int superHints, float price) {
  constexpr int CoinsPerDollar = 240;
  // Part of a dollar is dropped here, then the ratio is rounded up: 1300 coins give 5 dollars, and
  // at a price of 4.99 that is 1.002, shown as 2. A price of 0 or less returns the dollars
  // undivided.
  const int dollars =
      (coins + hints * GameConfig::HintCash() + superHints * GameConfig::SuperHintCash()) / CoinsPerDollar;
  return price > 0 ? static_cast<int>(std::ceil(static_cast<float>(dollars) / price)) : dollars;
}

}  // namespace ShopProduct
