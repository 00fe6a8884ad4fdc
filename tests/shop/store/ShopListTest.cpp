/*
 * Checks which rows the shop lists, in what order, and that the rows on screen know their index.
 * The first two tests compare the names that ShopList returns, without opening the shop. The third
 * opens it and scrolls the real list.
 */
#include "core/AppConfig.h"
#include "data/remote/ABTestDebug.h"
#include "data/save/PlayerData.h"
#include "shop/store/ShopItemCtrl.h"
#include "shop/store/ShopList.h"
#include "shop/store/ShopModule.h"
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
  // The highest purchase sets where the window starts: at 0 it begins with pack 1, at 4.99 with
  // pack 2, or with pack 4 under Next. Near the end it moves back to stay full, so 99.99 gives 5 6
  // 7. A count of 9 yields the seven packs there are, and -1 yields none.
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
  // Built anew on each call, so it reflects the settings and the save at that moment.
  const auto list = [] { return Names(ShopList::GetShopList(ShopListType::Simple)); };
  EXPECT_EQ(list(), "itemPack1 itemPack2 cashPack1 cashPack2 cashPack3 noAd2 moreOffers");
  Do("set SubscriptionName=unknown");
  PlayerData::Get().SetIsRemoveAd(true);
  // Once ads are removed, noAd2 has nothing to sell and cashPack4 fills its place. In the next
  // list the membership row takes the room of two packs, cashPack3 and cashPack4.
  EXPECT_EQ(list(), "itemPack1 itemPack2 cashPack1 cashPack2 cashPack3 cashPack4 moreOffers");
  Do("set SubscriptionName=membership");
  EXPECT_EQ(list(), "itemPack1 itemPack2 cashPack1 cashPack2 membership moreOffers");
}

// Rows are reused as the list scrolls, so each must take the place it is given.
TEST_F(ShopListTest, EveryRowKnowsItsPlaceInTheList) {
  const Ref<ShopModule> shop = GetModule<ShopModule>();
  shop->StartModule();
  Wait(1);
  shop->NowShowListType = ShopListType::Full;
  shop->RefreshAllItem();
  const Ref<RecycleList> list = shop->View->List;
  ASSERT_GT(list->Count(), 8);
  // Going to the end and back makes rows serve a second index, where a stale NowIndex would show.
  for (const int end : {list->Count() - 1, 0}) {
    list->ScrollTo(end);
    Wait(1);
    int shown = 0;
    for (int index = 0; index < list->Count(); ++index) {
      // An index that has no row on screen gives null and is passed over; the count below makes
      // sure that some rows were really compared.
      if (const Ref<ShopItemCtrl> row = list->ShownItem<ShopItemCtrl>(index)) {
        EXPECT_EQ(row->NowIndex, index);
        ++shown;
      }
    }
    EXPECT_GT(shown, 0);
  }
}

TEST_F(ShopListTest, TheGoldenTicketsValueIsRoundedUp) {
  EXPECT_EQ(ShopProduct::TimesItsPrice(3000, 10, 5, 4.99f), 6);
}

}  // namespace
