/*
 * Checks the midweek event: the day and level it runs at, the change of variant between events,
 * and the payment of its stages. The rules are asked directly under a clock that the script moves.
 * The last test plays the flower screen to see when its bar takes up a score that changed during
 * the animation.
 */
#include "data/tables/RewardTables.h"
#include "live/midweek/FlowerArrangementModule.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "support/GameTest.h"

using MidWeekRulesTest = GameTest;

TEST_F(MidWeekRulesTest, RunsOnWednesdaysAndChangesItsVariantOnceAnEvent) {
  // This is a Tuesday evening. Two hours later it is Wednesday 01:00 and the event runs; another
  // 23 hours reach Thursday 00:00, when it is over.
  Start({.now = "2027-01-05T23:00:00", .players = {"regular"}});
  EXPECT_FALSE(GameLogic::GetMindWeekIsPlaying(30));
  Do("skip 2 hours");
  EXPECT_TRUE(GameLogic::GetMindWeekIsPlaying(30));
  EXPECT_FALSE(GameLogic::GetMindWeekIsPlaying(29));
  EXPECT_EQ(MidWeekActivityData::Get().MidWeekType, MidWeekKind::Cake);
  GameLogic::AddMidWeekRaceScore(7);

  Do("skip 23 hours");
  // The first query after the end closes the event and switches the variant. The second must find
  // that done and not switch again.
  for (int query = 0; query < 2; ++query) {
    EXPECT_FALSE(GameLogic::GetMindWeekIsPlaying(30));
    EXPECT_EQ(MidWeekActivityData::Get().MidWeekType, MidWeekKind::Flower);
  }
  EXPECT_EQ(MidWeekActivityData::Get().MidWeekOpenTime, DateTime(2027, 1, 13));
  EXPECT_EQ(MidWeekActivityData::Get().MindWeekScore, 0);
  Do("expect event MidWeekActivityFinish times 1 Score 7");
}

TEST_F(MidWeekRulesTest, PaysOneStageForEachGainAndNoneAfterTheLast) {
  Start({.now = "2027-01-06T10:00:00", .players = {"regular"}});
  const auto stages = GameLogic::GetMidWeekProgressRewards();
  // One point short of the first target pays nothing.
  EXPECT_FALSE(GameLogic::AddMidWeekRaceScore(stages[0]->TargetNum - 1));

  int cash = 500;
  for (const ProgressRewardElement* stage : stages) {
    // A single gain claims one stage however large it is, so the balance is checked after each
    // call against the running sum from 500.
    EXPECT_TRUE(GameLogic::AddMidWeekRaceScore(1000));
    Do(fmt::format("expect record PlayerData.Cash == {}", cash += stage->CashNum));
  }
  EXPECT_FALSE(GameLogic::AddMidWeekRaceScore(1000));
  EXPECT_EQ(GameLogic::GetCakeBtnImage(0).Name(), "Common/Cake6");
  Do("expect event MidWeekActivityStart times 1 StartYmdDate \"20270106\"");
}

TEST_F(MidWeekRulesTest, TheLongerFlowerBarIsDrawnAgainFromTheRecordOnceItsBoxesAreIn) {
  Start(
      {.now = "2027-01-06T10:00:00",
       .players = {"florist", R"({"MidWeekActivityData": {"MindWeekScore": 9, "MindWeekRewardIndex": 2}})"}});
  Do("until target MidWeekRaceBtn");
  GetModule<FlowerArrangementModule>()->StartModule(FlowerArrangementModule::AfterStage);
  Do("until text \"+50\" in MedalBoxGet");
  Wait(1.5);
  Do("tap at 0 0");
  Do("until shown RewardItem#5/ThisBtn");
  // A level won meanwhile, as the bar grows.
  MidWeekActivityData::Get().MindWeekScore = 13;
  // The growing bar still shows the score it started with. About a second later it is drawn again
  // from the record and takes up the 13.
  Do("expect no text \"13\" in FlowerArrangement");
  Wait(1);
  Do("expect text \"13\" in FlowerArrangement");
}
