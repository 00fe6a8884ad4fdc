/*
 * Solves a level through the driver and checks the settlement screen that follows: the chapter
 * reward, the card reveal, race and midweek progress, and the way on to the next level. Rewards
 * are booked in the record before the screen shows them, so the tests compare the real balance
 * with the figures that are still counting up. Race, midweek and battle data are edited between
 * the booking and the opening of the screen.
 */
#include "data/save/PlayerData.h"
#include "data/tables/LevelTables.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/race/RaceStage.h"
#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/settlement/SettlementModule.h"
#include "support/GameTest.h"

namespace {

constexpr char BadgeRaceSaturday[] = "2027-01-09T10:00:00";

class SettlementTest : public GameTest {
 protected:
  // Stops with the level booked and level end not yet open, so that a test can change what was earned.
  void Solve(int level, std::string now = drive::Setup().now, std::string records = "{}") {
    // The doubled braces are literal JSON braces for fmt, and only the inner pair takes the level.
    Start({.now = std::move(now),
           .players = {"regular", fmt::format(R"({{"PlayerData": {{"Level": {}}}}})", level),
                       std::move(records)}});
    Do("board");
    Do("solve");
  }

  // The first stage of the first league is at 25 points. Booked as the level's end books them, with the
  // stage that they reach.
  static void EarnRacePoints(int before, int gained) {
    // The new total goes in first, because the stage check is handed only the gain.
    WeekendActivityData::Get().Score = before + gained;
    GameLogicCtrl::Get().RaceGetNum = gained;
    GameLogicCtrl::Get().GotRaceStage = GameLogic::PayRaceStageReachedBy(gained);
  }

  void TapWhenReady(const std::string& target) {
    Do("until target " + target);
    Do("tap " + target);
  }
};

TEST_F(SettlementTest, PaysACrossedRaceStageOnceAndWaitsForItsChest) {
  Solve(42, BadgeRaceSaturday);
  const int cash = PlayerData::Get().Cash;
  EarnRacePoints(20, 8);
  Do("until text 20/25");
  // The points go from 20 to 28 and cross the stage at 25. Its 40 coins are in the balance while
  // the screen still shows 20/25.
  EXPECT_EQ(PlayerData::Get().Cash, cash + 40);

  // Invoking the signal reaches the handler without a tap on a ready button, so this is a click
  // that comes too early. It must not skip the chest.
  GetModule<SettlementModule>()->View->ContinueBtn->Clicked.Invoke();
  Do("until screen MedalBoxGet");
  Wait(5);
  Do("expect no shown ContinueBtn");
  Do("board");
  // A single event shows that neither the early click nor the chest paid the stage again.
  Do("expect event WeekendActivityStageReward times 1 Stage 1 RewardCash 40");
  Do("expect event WeekendActivityStart times 1");
  EXPECT_EQ(BattleData::Instance().NowLevelData->Id, 43);
}

TEST_F(SettlementTest, AStageThatWasAlreadyPaidDoesNotHoldTheScreen) {
  Solve(42, BadgeRaceSaturday);
  // Index 0 marks the first stage as paid, so passing 25 pays nothing and the screen goes straight
  // to 28 of the next stage's 70.
  WeekendActivityData::Get().GetRewardIndex = 0;
  EarnRacePoints(20, 8);
  Do("until target ContinueBtn");
  Do("expect text 28/70");
  Do("expect no event WeekendActivityStageReward");
}

TEST_F(SettlementTest, AFailedUploadChangesNothingAndHoldsNothingUp) {
  Solve(42, BadgeRaceSaturday);
  WeekendActivityData::Get().GetRewardIndex = 2;
  EarnRacePoints(200, 8);
  // The button has to show the local total of 200 + 8 = 208 without an answer from the server, and
  // the player stays without a group.
  Do("fail-route Activity/updateScore");
  Do("until target ContinueBtn");
  Do("expect text 208 in RaceButton");
  EXPECT_EQ(WeekendActivityData::Get().GroupID, WeekendActivityData::NoGroup);
}

TEST_F(SettlementTest, TheRaceEndingUnderItsGuideFreesTheScreen) {
  Solve(42, "2027-01-10T23:50:00", R"({"WeekendActivityData": {"GuideMedalCheckRank": false}})");
  Do("until screen GuideUI");
  // The clock starts ten minutes before midnight, so this wait carries it past the end of the race
  // while the guide is still open.
  Wait(10 * 60);
  Do("expect target ContinueBtn");
  Do("expect no shown RaceButton");
}

TEST_F(SettlementTest, WithRaceAndMidWeekBothDueCardsAreRevealedOnce) {
  // Level 50 ends a chapter, so cards are due along with the race and the midweek progress.
  Solve(50, BadgeRaceSaturday);
  EarnRacePoints(0, 3);
  MidWeekActivityData::Get().MidWeekType = MidWeekKind::Flower;
  MidWeekActivityData::Get().MindWeekScore = GameLogicCtrl::Get().MidWeekGetNum = 1;
  GameLogicCtrl::Get().GetMidReward = true;
  TapWhenReady("GetCardUI/ThisBtn");
  Do("until target ContinueBtn");
  // If both activities led to a reveal of their own, this count would be 2.
  Do("expect event Screen times 1 Name GetCardUI");
  Do("expect text 3/25");
  Do("expect text 1/2");
}

TEST_F(SettlementTest, AVideoAtAChapterEndPaysOnlyWhatTheChapterHasNot) {
  Solve(50);
  // The booked balance already contains the chapter reward, so the coins that fly in later only
  // catch up with it.
  const int cash = PlayerData::Get().Cash, chapterReward = BattleData::Instance().ThisGetCash;
  TapWhenReady("GetCardUI/ThisBtn");
  TapWhenReady("WatchBtn");
  // A skipped video pays nothing, and the offer stays open for a second try.
  Do("watch skip");
  EXPECT_EQ(PlayerData::Get().Cash, cash);

  // The button names the chapter reward plus 30, but only the 30 is new money. The counter
  // therefore starts at cash - chapterReward and ends at cash + 30.
  TapWhenReady(fmt::format("\"+{}\"", chapterReward + 30));
  Do("watch");
  Do(fmt::format("until text {} in GoldNum", cash - chapterReward));
  Do(fmt::format("until text {} in GoldNum", cash + 30));
  Do("board");
  Do(fmt::format("expect text {}", cash + 30));
  EXPECT_EQ(PlayerData::Get().Cash, cash + 30);
  Do("expect event RewardedAdReward times 1 From 1 RewardCash 30");
  Do("expect record OtherData.WatchVideoTime 1");
}

TEST_F(SettlementTest, TheChapterCoinsCountUpToTheBalanceAlsoAfterAPurchase) {
  Solve(50);
  const int cash = PlayerData::Get().Cash, chapterReward = BattleData::Instance().ThisGetCash;
  TapWhenReady("GetCardUI/ThisBtn");
  // As a purchase leaves it.
  BattleData::Instance().OldCash = cash;
  TapWhenReady("ContinueBtn");
  // OldCash now equals the full balance, so counting from it would show no change. The start has
  // to be worked out from the reward.
  Do(fmt::format("expect text {} in GoldNum", cash - chapterReward));
  Do(fmt::format("until text {} in GoldNum", cash));
}

TEST_F(SettlementTest, ThereIsNoChapterRewardBeforeTheFirstRegularLevel) {
  Start({.players = {"regular"}});
  EXPECT_FALSE(SettlementModule::CheckCanShowReword());
}

TEST_F(SettlementTest, TheRaceButtonIsDeadWhileTheChapterCoinsFly) {
  Solve(50, BadgeRaceSaturday);
  EarnRacePoints(0, 3);
  TapWhenReady("GetCardUI/ThisBtn");
  Do("until target ContinueBtn");
  // The button takes taps up to this point. Once the coins fly it stays visible but is no longer a
  // target, so the race cannot open in the middle of the payout.
  Do("expect target RaceButton");
  Do("tap ContinueBtn");
  Do("expect shown RaceButton");
  Do("expect no target RaceButton");
}

TEST_F(SettlementTest, AChapterRewardOfNothingStillContinues) {
  Solve(50);
  // Zero coins leave nothing to count up, and the way to level 51 must not depend on it.
  BattleData::Instance().ThisGetCash = 0;
  TapWhenReady("GetCardUI/ThisBtn");
  TapWhenReady("ContinueBtn");
  Do("until 1 no screen Settlement");
  EXPECT_EQ(BattleData::Instance().NowLevelData->Id, 51);
}

}  // namespace
