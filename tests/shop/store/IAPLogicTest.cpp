/*
 * Follows purchases from IAPLogic through the desktop store to the saved records and the reported
 * events. Confirm starts a purchase and presses the store's button, and Finish checks that the
 * task has ended and gives its answer. Some tests skip that path and call the store listener or
 * OnBuySucc directly, as for a product that arrives unasked. Calling Init again makes the store
 * hand over what it holds, which must not be granted or counted twice.
 */
#include "data/save/DataMng.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "live/race/WeekendActivityData.h"
#include "platform/IStore.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

class IAPLogicTest : public GameTest {
 protected:
  void StartWith(std::vector<std::string> settings = {}) {
    Start({.players = {"regular"}, .game = {.assignments = std::move(settings)}});
    Wait(0.5);
  }

  // The task may still be running on return, for instance when Desktop.Store.Defer delays the
  // store's answer.
  Task<bool> Confirm(const std::string& productId) {
    Task<bool> purchase = IAPLogic::Instance().Buy(productId);
    Do("until target StoreBuy");
    Do("tap StoreBuy");
    Wait(0.5);
    return purchase;
  }

  bool Finish(const Task<bool>& task) {
    Wait(0.5);
    EXPECT_TRUE(task.IsDone());
    // Result is read only from a finished task; one that hangs fails the check and answers false.
    return task.IsDone() && task.Result();
  }
};

TEST_F(IAPLogicTest, OnlyTheAwaitedProductEndsTheWait) {
  StartWith({"Desktop.Store.Defer=5"});
  const Task<bool> purchase = Confirm("cashPack1");
  platform::IStoreListener& listener = IAPSDK::Instance();
  // cashPack2 was not awaited, yet its 760 are granted; neither it nor the failure of cashPack3
  // may end the wait for cashPack1. That answer is deferred by 5 seconds, and its 240 bring the
  // cash to 1500.
  listener.ProcessPurchase({.id = "cashPack2"});
  listener.OnPurchaseFailed({.id = "cashPack3"}, "Unknown");
  Wait(1);
  EXPECT_FALSE(purchase.IsDone());
  EXPECT_EQ(PlayerData::Get().Cash, 500 + 760);
  Wait(4);
  EXPECT_TRUE(Finish(purchase));
  EXPECT_EQ(PlayerData::Get().Cash, 500 + 760 + 240);
}

TEST_F(IAPLogicTest, APurchaseThatCannotBeMadeChangesNothing) {
  StartWith({"Desktop.Store.Available=false"});
  EXPECT_FALSE(Finish(IAPLogic::Instance().Buy("cashPack1")));
  EXPECT_FALSE(Finish(IAPLogic::Instance().Restore()));
  Do("set Desktop.Store.Available=true");
  // The first start found no store, so Init is repeated once it is available; the failures below
  // then come from the product and the store's answer.
  IAPLogic::Instance().Init(false);
  Wait(0.5);
  EXPECT_FALSE(Finish(IAPLogic::Instance().Buy("unknown")));
  Do("set Desktop.Store.Answer=fail");
  EXPECT_FALSE(Finish(IAPLogic::Instance().Buy("cashPack1")));
  EXPECT_FALSE(PlayerData::Get().IsBought());
  EXPECT_EQ(PlayerData::Get().Cash, 500);
}

TEST_F(IAPLogicTest, GrantsDoNotDependOnAScreen) {
  StartWith();
  // No shop was opened, so the grant has to work from the saved records alone.
  IAPLogic::Instance().OnBuySucc("goldenTicket2", "1");
  Do("expect record BattlePassData.BuyGoldenTicket true");
  Do("expect record PlayerData.IsBought true");
  IAPLogic::Instance().OnBuySucc("saleItem1", "2");
  EXPECT_EQ(WeekendActivityData::Get().TicketNum, 0);
  Do("expect event IAPBuySucc Name saleItem1 TicketNum 2");
}

TEST_F(IAPLogicTest, TheLogHoldsNoReceipt) {
  StartWith();
  Log::SetEnabled(true);
  LogCapture log;
  EXPECT_TRUE(Finish(Confirm("membership")));
  const std::string lines = Strings::Join(log.Take(), "\n");
  // Proves that the purchase was logged at all; an empty log would pass the next check too.
  EXPECT_THAT(lines, testing::HasSubstr("ProcessPurchase"));
  EXPECT_THAT(lines, testing::Not(testing::HasSubstr("Payload")));
}

TEST_F(IAPLogicTest, ARestoreDoesNotReviveAnExpiredMembership) {
  StartWith({"Desktop.Store.Subscription=trial"});
  EXPECT_TRUE(Finish(Confirm("membership")));
  EXPECT_TRUE(PlayerData::Get().IsMembership());
  EXPECT_EQ(IAPLogic::Instance().CalcPrice("membership"), 0);
  // A further grant under another billing must not report the purchase a second time.
  IAPLogic::Instance().OnBuySucc("membership", "the same billing");
  Do("expect event IAPBuySucc times 1");

  IAPLogic::Instance().SetSubscriptionExpired();
  // The restore itself succeeds, but it leaves the expired membership as it is.
  EXPECT_TRUE(Finish(IAPLogic::Instance().Restore()));
  EXPECT_FALSE(PlayerData::Get().IsMembership());
}

TEST_F(IAPLogicTest, EachRenewalIsCountedOnce) {
  StartWith();
  EXPECT_TRUE(Finish(Confirm("membership")));
  // The clock stands at days 8, 9 and 15 after the purchase. In weeks, the first two lie in the
  // second and the last in the third, so Init on day 9 adds nothing and the total is 3.
  for (const int days : {8, 1, 6}) {
    Clock::Skip(days * 86'400);
    IAPLogic::Instance().Init(true);
    Wait(0.5);
  }
  IAPLogic::Instance().SetSubscriptionExpired();
  Do("expect event IAPSubscriptionExpired SubscriptionNum 3");
}

TEST_F(IAPLogicTest, AMembershipBoughtHereBringsItsFirstGiftAndARestoredOneWaits) {
  StartWith();
  EXPECT_TRUE(Finish(Confirm("membership")));
  EXPECT_EQ(PlayerData::Get().Cash, 500 + 1000);
  EXPECT_EQ(PlayerData::Get().HintNum, 3 + 2);
  // Taking the mark clears it, so only the first call answers true.
  EXPECT_TRUE(IAPLogic::Instance().TakeFirstGiftJustPaid());
  EXPECT_FALSE(IAPLogic::Instance().TakeFirstGiftJustPaid());

  // A fresh save, such as another device's: the store hands the membership over unasked.
  DataMng::Instance().SetAllData(R"({"PlayerData": {}, "OtherData": {}, "IAPData": {}})");
  IAPLogic::Instance().Init(true);
  Wait(0.5);
  EXPECT_TRUE(PlayerData::Get().IsMembership());
  EXPECT_FALSE(OtherData::Get().IsGetFirstSubscriptionGift);
  // No cash came along: the gift was not given, and its flag still says so.
  EXPECT_EQ(PlayerData::Get().Cash, 0);
}

class RestoreTest : public IAPLogicTest, public testing::WithParamInterface<std::string> {};

TEST_P(RestoreTest, AdRemovalComesBackToAFreshSaveAndCountsOnce) {
  StartWith({"Edition=" + GetParam()});
  EXPECT_TRUE(Finish(Confirm("noAd2")));
  EXPECT_TRUE(Finish(Confirm("cashPack1")));
  // Delivers the purchases again to the save that already has them; PayNum must remain 2, one for
  // each purchase.
  IAPLogic::Instance().Init(true);
  Wait(0.5);

  DataMng::Instance().SetAllData(R"({"PlayerData": {}})");
  IAPLogic::Instance().Init(true);
  Wait(0.5);
  EXPECT_TRUE(Finish(IAPLogic::Instance().Restore()));
  EXPECT_TRUE(PlayerData::Get().IsRemoveAd());
  // Only the removal of ads returns; the cash pack was used up when it was bought and is not paid
  // out again.
  EXPECT_EQ(PlayerData::Get().Cash, 0);
  EXPECT_EQ(StatData::Get().PayNum, 2);
}

INSTANTIATE_TEST_SUITE_P(Editions, RestoreTest, testing::Values("gp", "apple", "amazon"));

}  // namespace
