/*
 * Checks the rules that choose an offer, time it and decide when the lucky spin and the shaking
 * shop buttons appear. The tests set the purchase history, level and cash in the saved records,
 * then call the rules. Days pass by skipping the clock, while the shaking is followed by waiting
 * in the running game.
 */
#include "core/DateTimeUtil.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "shop/offers/OfferLadder.h"
#include "shop/offers/OfferRules.h"
#include "support/GameTest.h"

namespace {

using namespace GameLogic;

class OfferRulesTest : public GameTest, public Object {
 protected:
  void SetUp() override { Start({.players = {"regular"}}); }
};

TEST_F(OfferRulesTest, TheLadderStepsFromTheHighestPurchase) {
  using enum LadderStep;
  // From 4.99 one rung up gives saleItem2 and two give saleItem3. At the ends, 49.99 yields
  // nothing up to 7 days after the purchase and saleItem4 from the 8th, while a step down from
  // 0.99 stays on saleItem0. Same gives no product.
  const struct {
    float highest;
    LadderStep step;
    int rungs;
    int daysSincePurchase;
    const char* product;
  } cases[] = {
      {0.99f, Up, 1, 0, "saleItem0"},   {4.99f, Up, 1, 0, "saleItem2"},
      {4.99f, Up, 2, 0, "saleItem3"},   {19.99f, Up, 2, 0, "saleItem4"},
      {49.99f, Up, 1, 7, ""},           {49.99f, Up, 1, 8, "saleItem4"},
      {9.99f, Down, 1, 0, "saleItem1"}, {14.99f, Down, 1, 0, "saleItem2"},
      {0.99f, Down, 1, 0, "saleItem0"}, {0.99f, Same, 1, 0, ""},
  };
  for (const auto& [highest, step, rungs, days, product] : cases) {
    StatData::Get().SingleHighestDollar = highest;
    StatData::Get().LastBoughtTime = DateTimeUtil::Now().AddDays(-days);
    EXPECT_EQ(GetScalShopPackeg(step, false, rungs), product) << highest;
  }
}

TEST_F(OfferRulesTest, AProductDeclinedTwiceGivesWayToACheaperOne) {
  PlayerData::Get().SetIsBought(true);
  StatData::Get().SingleHighestDollar = 9.99f;
  const auto next = [](void (*end)()) {
    GetShowShopPackge();
    // Read before end(), which closes the offer.
    const std::string product = OtherData::Get().NowShowShopItemId1;
    end();
    return product;
  };
  // Two refusals of saleItem3 lead to saleItem1, the step down from 9.99 in the ladder's table. It
  // stays through its own first refusal, and buying it brings saleItem3 back.
  for (const char* product : {"saleItem3", "saleItem3", "saleItem1"})
    EXPECT_EQ(next(ClearLimitedOffer), product);
  EXPECT_EQ(next(EndBoughtOffer), "saleItem1");
  EXPECT_EQ(next(ClearLimitedOffer), "saleItem3");
}

TEST_F(OfferRulesTest, AnOfferLeftAloneLastsADayAndReturnsTwoDaysLater) {
  OtherData::Get().BeginnerInit1 = true;
  GetShowShopPackge();
  // The skips add up: the offer is still open at 86,400 seconds, cools down from 86,401 to 259,200
  // and is due at 259,201.
  for (const auto& [seconds, window] :
       {std::pair(86'400, OfferOpen), {1, OfferCoolingDown}, {172'799, OfferCoolingDown}, {1, OfferDue}}) {
    Clock::Skip(seconds);
    EXPECT_EQ(CheckNowCanShowShopPackeg(), window);
  }
}

TEST_F(OfferRulesTest, TheLuckySpinComesEveryThirdLevelAndOnceADayToAPayer) {
  // A yes also counts as the showing, so the second question at level 60 gets a no.
  for (const auto& [level, isOffered] :
       {std::pair(49, false), {60, true}, {60, false}, {62, false}, {63, true}}) {
    PlayerData::Get().Level = level;
    EXPECT_EQ(CheckLuckySpinCansShow(false), isOffered) << level;
  }
  PlayerData::Get().Level = 70;
  PlayerData::Get().SetIsBought(true);
  EXPECT_FALSE(CheckLuckySpinCansShow(false));
}

TEST_F(OfferRulesTest, TheShopButtonsShakeOnlyForAPlayerWhoCannotAffordAHint) {
  int shakes = 0;
  GameEventManager::ShopPacShakeAction.AddListener(this, [&] { ++shakes; });
  PlayerData::Get().Cash = 179;
  Wait(61);
  // 61 seconds with 179 give two shakes; 180 is already enough, so 31 more seconds add none.
  PlayerData::Get().Cash = 180;
  Wait(31);
  EXPECT_EQ(shakes, 2);
}

}  // namespace
