/*
 * Checks when the membership's daily bonus falls due and that its offer, though allowed at level
 * 50, is not put forward as a pop-up. The tests write the saved records and ask the rules at once.
 */
#include "core/DateTimeUtil.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "shop/membership/MembershipRules.h"
#include "support/GameTest.h"
#include "ui/PopupOrderManager.h"

namespace {

class MembershipRulesTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}, .game = {.assignments = {"SubscriptionName=membership"}}});
  }
};

TEST_F(MembershipRulesTest, TheBonusIsDueFromTheSecondMidnightAfterTheLast) {
  EXPECT_FALSE(GameLogic::CheckCanShowSubscriptionDaily());
  PlayerData::Get().SubscriptionName = "membership";
  const DateTime today = DateTimeUtil::Now().Date();
  // Counted back from today's midnight, -1 is 01:00 today, 23 is 01:00 yesterday and 24 is
  // yesterday's midnight, the first to be due.
  for (const auto& [hoursBeforeToday, isDue] : {std::pair(-1, false), {23, false}, {24, true}}) {
    OtherData::Get().LastGetSubscriptionTimeDR = today.AddHours(-hoursBeforeToday);
    EXPECT_EQ(GameLogic::CheckCanShowSubscriptionDaily(), isDue) << hoursBeforeToday;
  }
}

TEST_F(MembershipRulesTest, TheOfferNeverPopsUpByItself) {
  PlayerData::Get().Level = 50;
  EXPECT_TRUE(GameLogic::CheckCanShowSubscription());
  EXPECT_FALSE(PopupOrderManager::CheckCanShowTipsByName("membershipInfo"));
}

}  // namespace
