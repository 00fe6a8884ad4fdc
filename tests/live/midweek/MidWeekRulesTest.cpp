#include "data/tables/RewardTables.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "support/GameTest.h"

using MidWeekRulesTest = GameTest;

TEST_F(MidWeekRulesTest, RunsOnWednesdaysAndChangesItsVariantOnceAnEvent) {
  Start({.now = "2027-01-05T23:00:00", .players = {"regular"}});
  EXPECT_FALSE(GameLogic::GetMindWeekIsPlaying(30));
  Do("skip 2 hours");
  EXPECT_TRUE(GameLogic::GetMindWeekIsPlaying(30));
  EXPECT_FALSE(GameLogic::GetMindWeekIsPlaying(29));
  EXPECT_EQ(MidWeekActivityData::Get().MidWeekType, MidWeekKind::Cake);
  GameLogic::AddMidWeekRaceScore(7);

  Do("skip 23 hours");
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
  EXPECT_FALSE(GameLogic::AddMidWeekRaceScore(stages[0]->TargetNum - 1));

  int cash = 500;
  for (const ProgressRewardElement* stage : stages) {
    EXPECT_TRUE(GameLogic::AddMidWeekRaceScore(1000));
    Do(fmt::format("expect record PlayerData.Cash == {}", cash += stage->CashNum));
  }
  EXPECT_FALSE(GameLogic::AddMidWeekRaceScore(1000));
  EXPECT_EQ(GameLogic::GetCakeBtnImage(0).Name(), "Common/Cake6");
  Do("expect event MidWeekActivityStart times 1 StartYmdDate \"20270106\"");
}
