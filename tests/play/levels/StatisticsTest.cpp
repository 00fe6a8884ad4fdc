/*
 * Checks the figures that are gathered from track events: time and counts per level, replay
 * totals, the best league, install attribution and payments. The level tests trigger the events by
 * hand after the two statistics logics are initialised, and move time only by skipping the clock.
 * The payment test starts the whole game instead.
 */
#include "data/save/OtherData.h"
#include "data/save/StatData.h"
#include "play/levels/LevelEventsTest.h"
#include "play/levels/LevelStatLogic.h"
#include "play/levels/PlayerStatLogic.h"
#include "track/AppEvents.h"
#include "track/RaceEvents.h"
#include "track/ShopEvents.h"

class StatisticsTest : public LevelEventsTest {
 protected:
  void SetUp() override {
    LevelEventsTest::SetUp();
    // With 9 as the newest level, a start of level 3 is a replay.
    PlayerData::Get().Level = 9;
    LevelStatLogic::Instance().Init();
    PlayerStatLogic::Instance().Init();
  }
  static std::string Stored(int level) { return LevelStatData::Get().Level2StatInfo.at(level).ToString(); }
};

TEST_F(StatisticsTest, CountsForegroundTimeOnceAndGoesOnAfterAReturn) {
  StartLevel(9);
  Clock::Skip(2.5);
  EnterBackgroundTrackEvent{}.Trigger();
  Clock::Skip(60);
  EnterForegroundTrackEvent{}.Trigger();
  HintTrackEvent{}.Trigger();
  CoinRewardTrackEvent{.RewardCash = 2}.Trigger();
  Clock::Skip(3.5);
  EnterBackgroundTrackEvent{}.Trigger();
  Clock::Skip(60);
  ApplicationQuitTrackEvent{}.Trigger();
  // The 2.5 s before the first background and the 3.5 s after the return make 6. Both pauses of 60
  // s are left out, and the quit must not book the last stretch again.
  EXPECT_EQ(Stored(9), "Time:6 HintNum:1 SuperHintNum:0 GainCash:2 WordWrongNum:0 StartTimes:1");

  StartLevel(9);
  WrongWordTrackEvent{}.Trigger();
  Clock::Skip(4);
  LevelFinishTrackEvent{}.Trigger();
  // A second start adds to the stored record instead of replacing it: 6 + 4 = 10 seconds.
  EXPECT_EQ(Stored(9), "Time:10 HintNum:1 SuperHintNum:0 GainCash:2 WordWrongNum:1 StartTimes:2");
}

TEST_F(StatisticsTest, AReplayIsMeasuredButNotStoredWhileAChallengeIsBoth) {
  StartLevel(3);
  SuperHintTrackEvent{}.Trigger();
  LevelFinishTrackEvent{}.Trigger();
  EXPECT_EQ(LevelStatLogic::Instance().GetCurLevelStatInfo().SuperHintNum, 1);
  EXPECT_TRUE(LevelStatData::Get().Level2StatInfo.empty());

  BattleData::Instance().CopyType = PuzzleMode::DailyChallenge;
  BattleData::Instance().DCLevelList = {std::make_shared<DCLevelElement>(DCLevelElement{.Id = 7})};
  LevelStartTrackEvent{}.Trigger();
  // A challenge is stored under its negated Id, so challenge 7 cannot overwrite regular level 7.
  EXPECT_TRUE(LevelStatData::Get().Level2StatInfo.contains(-7));
  // The challenge counts as a replay start too, but only level 3 was finished.
  EXPECT_EQ(StatData::Get().LevelReplayStartNum, 2);
  EXPECT_EQ(StatData::Get().LevelReplayFinishNum, 1);
}

TEST_F(StatisticsTest, KeepsTheBestLeagueAndTheLastSoundAttribution) {
  // The lower league comes second, so a plain overwrite would leave 2.
  for (const int league : {3, 2}) WeekendActivityFinishTrackEvent{.League = league}.Trigger();
  EXPECT_EQ(StatData::Get().WeekendActivityBestLeague, 3);

  ConversionDataTrackEvent{
      .Data = R"({"af_status": "Non-organic", "campaign": "dusk", "cost_cents_USD": "12.5"})"}
      .Trigger();
  // An array is not an attribution and leaves the earlier values alone, whereas the empty object
  // further down is one and resets the player to organic without a campaign.
  ConversionDataTrackEvent{.Data = "[]"}.Trigger();
  const OtherData& other = OtherData::Get();
  EXPECT_EQ(std::tie(other.IsOrganic, other.Campaign, other.CostCentsUSD), std::tuple(false, "dusk", 12.5f));
  ConversionDataTrackEvent{.Data = "{}"}.Trigger();
  EXPECT_TRUE(other.IsOrganic && !other.Campaign);
}

using PurchaseStatisticsTest = GameTest;

TEST_F(PurchaseStatisticsTest, OnlyAPriceMakesAPayment) {
  Start();
  const StatData& stats = StatData::Get();
  // Without a price the purchase is not counted and sets no first payment time. The next two make
  // 2 payments and 2.5 + 1 = 3.5, and the later one must not move the first time.
  IAPBuySuccTrackEvent{.Name = "unknown", .Price = 0}.Trigger();
  EXPECT_TRUE(stats.FirstPayTime.IsUnset());
  IAPBuySuccTrackEvent{.Name = "unknown", .Price = 2.5f}.Trigger();
  const DateTime first = stats.FirstPayTime;
  Clock::Skip(60);
  IAPBuySuccTrackEvent{.Name = "unknown", .Price = 1}.Trigger();
  EXPECT_EQ(std::tie(stats.PayNum, stats.Dollar, stats.FirstPayTime), std::tuple(2, 3.5f, first));
  EXPECT_FALSE(first.IsUnset());
}
