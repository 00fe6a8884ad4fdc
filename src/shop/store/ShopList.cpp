/*
 * Chooses the shop's rows from the current price group and puts them in display order. GetShopList
 * starts both kinds of list with the golden ticket and the current offer, then adds either the
 * full catalogue or a short choice guided by the highest price in StatData. The finders return
 * null for a row that does not apply now, and Add drops null, so their callers need no checks.
 * Nothing is cached: each call reads the save and the table again.
 */
#include "shop/store/ShopList.h"

#include "data/remote/ABTestDebug.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "shop/membership/MembershipRules.h"
#include "shop/offers/OfferRules.h"

namespace ShopList {
namespace {

// The current offer takes the place of one of these, which leaves 1.
constexpr int UsualItemPacks = 2;
constexpr int UsualCoinPacks = 3;
// The room that the membership or the golden ticket takes.
constexpr int CoinPacksPerBanner = 2;

void Add(Rows& rows, const IapShopElement* row) {
  if (row) rows.push_back(row);
}

void Add(Rows& rows, const Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); }

const IapShopElement* FirstOf(ShopRowType type) {
  const Rows rows = ShopProduct::OfType(type);
  return rows.empty() ? nullptr : rows.front();
}

const IapShopElement* GoldenTicket() {
  const BattlePassType season = BattlePassLogic::Instance().CheckBattlePassType();
  const bool isOn = season == BattlePassType::Opening || season == BattlePassType::ShowResult;
  return isOn && !BattlePassData::Get().BuyGoldenTicket
             ? ShopProduct::Find(GameConfig::BattlePass::GoldenTicket)
             : nullptr;
}

const IapShopElement* CurrentOffer() {
  return GameLogic::CheckThisBtnCanShow() ? ShopProduct::Find(OtherData::Get().NowShowShopItemId1) : nullptr;
}

const IapShopElement* Membership() {
  const bool isOnSale = GameLogic::IsOpenSubscriptionName() && !PlayerData::Get().IsMembership();
  return isOnSale ? ShopProduct::Find(ABTestDebug::SubscriptionName()) : nullptr;
}

const IapShopElement* RemoveAds() {
  const bool seesAds = !PlayerData::Get().IsRemoveAd() && !PlayerData::Get().IsMembership();
  return seesAds ? ShopProduct::Find(GameConfig::NoAdName) : nullptr;
}

void AddFullList(Rows& rows) {
  Add(rows, ShopProduct::OfType(ShopRowType::ItemPack));
  Add(rows, Membership());
  Add(rows, ShopProduct::OfType(ShopRowType::CoinPack));
  Add(rows, RemoveAds());
  Add(rows, FirstOf(ShopRowType::Restore));
}

void AddSimpleList(Rows& rows) {
  const float highest = StatData::Get().SingleHighestDollar;
  // A player with ads removed gets a fourth coin pack, as RemoveAds() then adds no row. The two
  // banners together take away 4, so the count can fall to 3 - 4 = -1, which GetShopByType clamps
  // to 0.
  int coinPacks = UsualCoinPacks + (PlayerData::Get().IsRemoveAd() ? 1 : 0);
  if (Membership()) coinPacks -= CoinPacksPerBanner;
  if (GoldenTicket()) coinPacks -= CoinPacksPerBanner;

  Add(rows, GetShopByType(ShopRowType::ItemPack, UsualItemPacks - (CurrentOffer() ? 1 : 0), highest));
  Add(rows, GetShopByType(ShopRowType::CoinPack, coinPacks, highest));
  Add(rows, RemoveAds());
  Add(rows, Membership());
  Add(rows, FirstOf(ShopRowType::ShowAll));
}

}  // namespace

Rows GetShopList(ShopListType type) {
  Rows rows;
  Add(rows, GoldenTicket());
  Add(rows, CurrentOffer());
  if (type == ShopListType::Full) {
    AddFullList(rows);
  } else {
    AddSimpleList(rows);
  }
  return rows;
}

Rows GetShopByType(ShopRowType type, int getcount, float hightPrice) {
  const Rows all = ShopProduct::OfType(type);
  const int size = static_cast<int>(all.size());
  const int count = std::clamp(getcount, 0, size);
  // Stops at the last row in table order that costs no more than the given price, or at -1 if
  // every row costs more.
  int reached = size - 1;
  while (reached >= 0 && all[reached]->Price > hightPrice) --reached;

  const bool isCentred =
      ABTestDebug::SimplifiedIAPShopListStrategy() == SimplifiedIAPShopListStrategy::Current;
  // With 6 rows, a count of 3 and `reached` at 3, the centred window starts at 3 - 1 = 2 and shows
  // rows 2 to 4. The other kind would start at 4, but the clamp pulls it back to 3 so that 3 rows
  // still fit.
  const int start = std::clamp(isCentred ? reached - (count - 1) / 2 : reached + 1, 0, size - count);
  Rows window(all.begin() + start, all.begin() + start + count);
  std::ranges::stable_sort(window, {}, &IapShopElement::Price);
  return window;
}

}  // namespace ShopList
