/*
 * Opens the limited sale and the TSUIModule pop-up in the running game and counts how often their
 * end is reported. Each test leads a pop-up to a different end: no offer, no network, time running
 * out, a move to the full shop, or a purchase. The count in closings runs on through a test, so a
 * second Open expects it one higher.
 */
#include "data/save/PlayerData.h"
#include "shop/offers/LimitedSaleModule.h"
#include "shop/offers/OfferRules.h"
#include "shop/offers/TSUIModule.h"
#include "support/GameTest.h"

namespace {

// Whatever becomes of a pop-up, whoever opened it must hear of its end exactly once.
class OfferPopupsTest : public GameTest, public Object {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}});
    Wait(1);
  }

  template <class Module>
  void Open() {
    // The action is set only after the start, so a module that could not open must still report to
    // an action it receives later.
    GetModule<Module>()->StartModule();
    GetModule<Module>()->SetAction([this] { ++closings; });
    Wait(1);
  }

  int closings = 0;
};

TEST_F(OfferPopupsTest, AnOfferThatCannotOpenCountsAsClosed) {
  Open<LimitedSaleModule>();
  EXPECT_EQ(closings, 1);
  GameLogic::GetShowShopPackge();
  Do("offline");
  Open<LimitedSaleModule>();
  EXPECT_EQ(closings, 2);
  EXPECT_FALSE(GetModule<LimitedSaleModule>()->IsOpen());
}

TEST_F(OfferPopupsTest, OfflineTheOfferShowsOnlyTheNetworkDialog) {
  std::vector<std::string> played;
  Audio::EffectPlayed().AddListener(this, [&](std::string_view name) { played.emplace_back(name); });
  const auto opened = [&] { return std::ranges::count(played, "Audio/Sound/ui_open"); };
  GameLogic::GetShowShopPackge();
  Do("offline");
  Open<LimitedSaleModule>();
  Do("expect text \"NETWORK UNAVAILABLE\"");
  // The dialog's own.
  EXPECT_EQ(opened(), 1);
  const Ref<Animator> ani = WidgetOn<Animator>(GetModule<LimitedSaleModule>()->Panel());
  EXPECT_NE(ani->State(), "dazhedonghua");

  Do("online");
  Open<LimitedSaleModule>();
  // One sound from the network dialog and one from the offer itself, now that it could open.
  EXPECT_EQ(opened(), 2);
  EXPECT_EQ(ani->State(), "dazhedonghua");
}

TEST_F(OfferPopupsTest, AnOfferThatRunsOutCanNoLongerBeBought) {
  GameLogic::GetShowShopPackge();
  GameLogic::CreaeteShopPacTimer(OfferOpen);
  // A day has 86,400 seconds, so about five remain: enough for the second that Open waits, but
  // gone after the six that follow.
  Clock::Skip(86'395);
  Open<LimitedSaleModule>();
  Do("expect target BuyThisItem");
  Wait(6);
  Do("expect no target BuyThisItem");
  Do("expect record OtherData.ShopOpenTime1 0");
  EXPECT_FALSE(GameLogic::shopTimer());
}

TEST_F(OfferPopupsTest, MorePressedTwiceHandsTheEndToTheFullShop) {
  Open<TSUIModule>();
  const Ref<Button> more = GetModule<TSUIModule>()->View->MoreBtn;
  more->Click();
  // The second press must neither open the shop again nor report an end, which stays due until the
  // shop is left.
  more->Click();
  Wait(2);
  Do("expect text \"Poet's Bundle\"");
  EXPECT_EQ(closings, 0);
  Do("tap BackBtn");
  Wait(2);
  EXPECT_EQ(closings, 1);

  // Offline there is no full shop to hand the end to, so the pop-up reports it itself and the
  // count goes from 1 to 2.
  Open<TSUIModule>();
  Do("offline");
  more->Click();
  Wait(1);
  EXPECT_EQ(closings, 2);
}

TEST_F(OfferPopupsTest, BuyingTheRemovalOfAdsClosesItsPopUp) {
  Open<TSUIModule>();
  Do("tap BuyRemoveadsBtn");
  Do("until target StoreBuy");
  Do("tap StoreBuy");
  Wait(1);
  EXPECT_TRUE(PlayerData::Get().IsRemoveAd());
  EXPECT_EQ(closings, 1);
}

}  // namespace
