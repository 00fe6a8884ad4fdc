/*
 * Checks the battle pass: when a season opens and ends, how points turn into stages and chests,
 * how multipliers queue, and what the screens show of it. Most tests change BattlePassData and
 * then call BattlePassLogic, which works on that same record. Those about purchases, chests and
 * the countdown also open the screen, since the label or button there has to follow the record.
 */
#include "core/DateTimeUtil.h"
#include "data/save/PlayerData.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassGetRewardUIModule.h"
#include "live/pass/BattlePassLogic.h"
#include "shop/store/IAPLogic.h"
#include "support/GameTest.h"

namespace {

class BattlePassLogicTest : public GameTest {
 protected:
  static BattlePassLogic& Pass() { return BattlePassLogic::Instance(); }
  static BattlePassData& Data() { return BattlePassData::Get(); }
};

TEST_F(BattlePassLogicTest, OpensOnlyWhenSwitchedOnAndFromLevel29) {
  // Level and switch are each tried alone first: 28 with the switch on, then 29 with it off. Only
  // both together open the season.
  Start({.players = {"regular", R"({"PlayerData": {"Level": 28}})"}, .remote = {"BattlePassIsOpen2=true"}});
  EXPECT_FALSE(Pass().CheckBattlePassStartGuideCanShow());

  PlayerData::Get().Level = 29;
  Do("remote BattlePassIsOpen2=false");
  EXPECT_FALSE(Pass().CheckBattlePassStartGuideCanShow());

  Do("remote BattlePassIsOpen2=true");
  EXPECT_TRUE(Pass().CheckBattlePassStartGuideCanShow());
  // The dates build on each other: the season lasts 15 days from the 4th, the results stay for 3
  // more, and 12 days of pause lead to 3 February.
  EXPECT_EQ(Data().StartTime, DateTime(2027, 1, 4));
  EXPECT_EQ(Data().EndTime, DateTime(2027, 1, 19));
  EXPECT_EQ(Data().ShowResultTime, DateTime(2027, 1, 22));
  EXPECT_EQ(Data().NextCanOpenTime, DateTime(2027, 2, 3));
}

TEST_F(BattlePassLogicTest, RunsThroughTheTablesSeasonsAndThenStops) {
  Start({.players = {"pass"}, .remote = {"BattlePassIsOpen2=true"}});
  Data().BuyGoldenTicket = Data().ActivityNoAd = true;
  Data().FreeItemListGet = {101};
  // Skips time, lets the logic act on the new date and only then reads the state. The skips add
  // up, so the calls below look at days 11, 12, 15, 27 and 57.
  const auto stateAfter = [this](const std::string& time) {
    Do("skip " + time);
    Pass().CheckBattlePassCanOpen();
    return Pass().CheckBattlePassType();
  };

  EXPECT_EQ(stateAfter("11 days"), BattlePassType::Opening);
  EXPECT_TRUE(Data().ActivityNoAd);
  EXPECT_EQ(stateAfter("1 days"), BattlePassType::ShowResult);
  // The ad-free perk ends with the season itself, whereas the golden ticket is checked once the
  // next season has begun.
  EXPECT_FALSE(Data().ActivityNoAd);
  EXPECT_EQ(stateAfter("3 days"), BattlePassType::CdTime);
  EXPECT_EQ(stateAfter("12 days"), BattlePassType::Opening);
  EXPECT_EQ(Data().NowBattlePassGroupID, 2);
  EXPECT_EQ(Data().NowLevel, 2);
  EXPECT_FALSE(Data().BuyGoldenTicket);
  EXPECT_TRUE(Pass().CheckCanShowGetReward());
  // Group 2 was the last season, so the state stays at CanOpen although the pause is over.
  EXPECT_EQ(stateAfter("30 days"), BattlePassType::CanOpen);
}

TEST_F(BattlePassLogicTest, SpendsPointsOnStagesAndKeepsTheRestForChests) {
  Start({.players = {"pass"}});
  // Exactly enough for stages 8 and 9 with one point over, so the level goes from 8 to 10 and a
  // single point is left.
  Data().GetBadgeNum = Pass().TargetOf(8) + Pass().TargetOf(9) + 1;
  Pass().UpNowLevel();
  EXPECT_EQ(std::tuple(Data().OldLevel, Data().NowLevel, Data().GetBadgeNum), std::tuple(8, 10, 1));
  Do("expect event BattlePassUnlock times 1 BattlePassStage 8");
  EXPECT_FALSE(Pass().CanClaim(*Pass().GetElementInLevel(8), PassSide::Free));

  Data().GetBadgeNum = 1000;
  Pass().UpNowLevel();
  EXPECT_TRUE(Pass().CheckBPProgressIsOver());
  // Leftover points above the price of a chest do not by themselves make one ready.
  EXPECT_GT(Data().GetBadgeNum, Pass().ChestPrice());
  EXPECT_FALSE(Pass().IsChestReady());
}

TEST_F(BattlePassLogicTest, PutsARunningDoubleOffUntilTheQuadrupleHasEnded) {
  Start({.players = {"pass"}});
  // The double is given one minute and the quadruple two. The quadruple runs first, so it still
  // counts at 115 seconds; the double then fills the third minute, counts at 175 seconds and is
  // gone at 185.
  Pass().AddMultipleTime(2, 1, false);
  Pass().AddMultipleTime(4, 2, false);
  Wait(115);
  EXPECT_EQ(Pass().GetBPDoubleNum(), 4);
  Wait(60);
  EXPECT_EQ(Pass().GetBPDoubleNum(), 2);
  Wait(10);
  EXPECT_EQ(Pass().GetBPDoubleNum(), 1);
}

TEST_F(BattlePassLogicTest, ATicketDeliveredUnderTheOpenScreenGivesNoChestWithoutItsPoints) {
  Start({.players = {"pass"}});
  Do("open BattlePass");
  Wait(1);
  Do("scroll Item2GetBtn");
  // The purchase arrives while the screen is already open. The tap on the chest button must go by
  // the record as it is now, and the button for buying the ticket must disappear without reopening
  // the screen.
  IAPLogic::Instance().OnBuySucc("goldenTicket2", "1");
  Do("tap Item2GetBtn");
  EXPECT_EQ(Data().GetExtraBoxNum, 0);
  Do("expect no shown BuyGoldenTicketBtn");
}

TEST_F(BattlePassLogicTest, KeepsTheSeasonCountDownUnlessTheSeasonEndsLater) {
  Start(
      {.players = {"pass", R"({"BattlePassData": {"FreeGuide": true, "EndTime": "2027-01-04T11:00:00"}})"}});
  Pass().InitBPTimer();
  Do("open BattlePass");
  Wait(1);
  // An end 30 minutes away is sooner than the running countdown, which therefore stays just under
  // an hour. The end two hours away is later and replaces it.
  Data().EndTime = DateTimeUtil::Now().AddMinutes(30);
  Pass().InitBPTimer();
  Wait(1);
  Do(R"(expect text "59:5*" in ShowRaceLasttime)");
  Data().EndTime = DateTimeUtil::Now().AddHours(2);
  Pass().InitBPTimer();
  Wait(1);
  Do(R"(expect text "1:59:5*" in ShowRaceLasttime)");
}

TEST_F(BattlePassLogicTest, AChestsCoinsShowOnTheScreensCounterAtOnce) {
  Start({.players = {"pass", R"({"BattlePassData": {"NowLevel": 19, "OldLevel": 19, "GetBadgeNum": 700,
                                 "BuyGoldenTicket": true, "FreeGuide": true, "GoldenGuide": true}})"}});
  Do("open BattlePass");
  Wait(1);
  int coinChests = 0;
  // What a chest holds is drawn at random, so chests are opened until one pays coins, ten at most.
  // The counter has to match the balance after each of them, before the pop-up is closed.
  for (int chest = 0; chest < 10 && coinChests == 0; ++chest) {
    const int before = PlayerData::Get().Cash;
    Do("scroll Item2GetBtn");
    Do("tap Item2GetBtn");
    coinChests += PlayerData::Get().Cash > before;
    Do(fmt::format(R"(expect text "{}" in BattlePass/ShowNowCashText)", PlayerData::Get().Cash));
    Do("tap CloseBtn");
    Wait(3);
  }
  EXPECT_EQ(coinChests, 1);
}

TEST_F(BattlePassLogicTest, TheRewardPopUpShowsAnAdRemovalLargerThanOtherRewards) {
  Start({.players = {"pass"}});
  const auto popup = GetModule<BattlePassGetRewardUIModule>();
  popup->StartModule();
  popup->Init({{ItemData::NoAds, 0}, {ItemData::Coins, 50}, {ItemData::Hints, 2}});
  std::vector<float> scales;
  for (const Ref<Node>& item : popup->Panel()->GetNode()->Find("ItemParent")->Children()) {
    // Inactive children and those with other names are no rewards on show and would spoil the
    // order of the scales.
    if (item->Name() == "Item" && item->IsActive()) scales.push_back(item->Find("Icon")->Scale().x);
  }
  EXPECT_THAT(scales, testing::ElementsAre(1.2f, 0.7f, 0.7f));
}

TEST(BattlePassTexts, ShowTimesAndDurations) {
  // Whole days are shown from 48 hours on; one second less gives 47:59:59. Below an hour the hours
  // are dropped, and a negative rest reads as zero.
  const std::pair<double, const char*> times[] = {
      {172800, "2 days"}, {172799, "47:59:59"}, {3600, "1:00:00"}, {605, "10:05"}, {-70, "00:00"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(BattlePassLogic::GetSceondsToSting(seconds), text);
  const std::pair<int, const char*> durations[] = {{30, "30M"}, {60, "1H"}, {90, "1.5H"}};
  for (const auto& [minutes, text] : durations) EXPECT_EQ(BattlePassLogic::BackToShowTime(minutes), text);
}

}  // namespace
