#include "core/AppConfig.h"
#include "data/remote/ABTestDebug.h"
#include "data/save/PlayerData.h"
#include "shop/store/ShopList.h"
#include "support/GameTest.h"

namespace {

class ShopListTest : public GameTest {
 protected:
  void SetUp() override { Start({.players = {"regular"}}); }

  static std::string Names(const ShopList::Rows& rows) {
    std::vector<std::string> names;
    for (const IapShopElement* row : rows) names.push_back(row->Name);
    return Strings::Join(names, " ");
  }
};

TEST_F(ShopListTest, AWindowFollowsTheHighestPurchaseAndStaysInsideItsRows) {
  using enum SimplifiedIAPShopListStrategy;
  const struct {
    SimplifiedIAPShopListStrategy strategy;
    int count;
    float highest;
    const char* packs;
  } cases[] = {
      {Current, 3, 0, "1 2 3"},      {Current, 3, 4.99f, "2 3 4"}, {Current, 4, 4.99f, "2 3 4 5"},
      {Current, 3, 99.99f, "5 6 7"}, {Next, 3, 4.99f, "4 5 6"},    {Next, 3, 49.99f, "5 6 7"},
      {Next, 9, 0, "1 2 3 4 5 6 7"}, {Current, -1, 0, ""},
  };
  AppConfig::debugMode = true;
  for (const auto& [strategy, count, highest, packs] : cases) {
    ABTestDebug::SetSimplifiedIAPShopListStrategy(strategy);
    EXPECT_EQ(Strings::Replace(Names(ShopList::GetShopByType(ShopRowType::CoinPack, count, highest)),
                               "cashPack", ""),
              packs);
  }
}

TEST_F(ShopListTest, TheSimpleListMakesRoomForWhatIsOnSale) {
  const auto list = [] { return Names(ShopList::GetShopList(ShopListType::Simple)); };
  EXPECT_EQ(list(), "itemPack1 itemPack2 cashPack1 cashPack2 cashPack3 noAd2 moreOffers");
  Do("set SubscriptionName=unknown");
  PlayerData::Get().SetIsRemoveAd(true);
  EXPECT_EQ(list(), "itemPack1 itemPack2 cashPack1 cashPack2 cashPack3 cashPack4 moreOffers");
  Do("set SubscriptionName=membership");
  EXPECT_EQ(list(), "itemPack1 itemPack2 cashPack1 cashPack2 membership moreOffers");
}

TEST_F(ShopListTest, TheGoldenTicketsValueIsRoundedUp) {
  EXPECT_EQ(ShopProduct::TimesItsPrice(3000, 10, 5, 4.99f), 6);
}

}  // namespace
