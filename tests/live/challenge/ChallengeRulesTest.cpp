/*
 * Checks the daily challenge: which table day a date gets, what the month chests need and pay, how
 * the calendar classifies a day, and when the reminder shows. Most tests fill DCData or BattleData
 * and ask the rules directly; the chest test plays the calendar, because there the timing of the
 * event matters.
 */
#include "data/save/PlayerData.h"
#include "data/tables/GameTable.h"
#include "data/tables/LevelTables.h"
#include "live/challenge/ChallengeRules.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DayItemCtrl.h"
#include "play/BattleData.h"
#include "support/GameTest.h"

namespace {

class ChallengeRulesTest : public GameTest {
 protected:
  void SetUp() override { Start({.players = {"regular"}}); }

  static int TableDayOf(DateTime date) { return GameLogic::GetDCLevelElementByDay(date).at(0)->Day; }

  const DateTime today{2027, 1, 4};
};

TEST_F(ChallengeRulesTest, DatesTakeTheTablesDaysInTheOrderStartedAndWrapAround) {
  int lastDay = 0;
  for (const DCLevelElement& row : GetTable<DCLevelTable>().GetAllElement())
    lastDay = std::max(lastDay, row.Day);
  // A date's place in the record picks its table day, not its calendar position. Today goes in
  // first and yesterday second, so yesterday gets day 2. Tomorrow is not in the record; it comes
  // after lastDay entries and wraps round to day 1.
  for (int back = 0; back < lastDay; ++back)
    DCData::Get().Date2StartCount[today.AddDays(-back).DateKey()] = 0;

  EXPECT_EQ(TableDayOf(today.AddDays(-1)), 2);
  EXPECT_EQ(TableDayOf(today.AddDays(1 - lastDay)), lastDay);
  EXPECT_EQ(TableDayOf(today.AddDays(1)), 1);
}

TEST_F(ChallengeRulesTest, TheLastChestNeedsEveryDayOfTheMonth) {
  // 2028 is a leap year, so the last February chest asks for 29 days; March asks for 31.
  EXPECT_EQ(GameLogic::GetMonthIndexAndReward(DateTime(2028, 2, 1)).back(), std::pair(29, 500));
  EXPECT_EQ(GameLogic::GetMonthIndexAndReward(DateTime(2027, 3, 1)).back(), std::pair(31, 500));
}

TEST_F(ChallengeRulesTest, APastDayIsMissedUnlessStartedOrBought) {
  // Yesterday is bought but not started and stays playable, the day before has its stars and is
  // solved, and the third day back has neither and is missed.
  DCData::Get().SetBuyChallenge(today.AddDays(-1));
  DCData::Get().SetChallengeStar(today.AddDays(-2), 3);
  EXPECT_EQ(DayItemCtrl::CheckType(today.AddDays(1)), DayState::Future);
  EXPECT_EQ(DayItemCtrl::CheckType(today), DayState::Playable);
  EXPECT_EQ(DayItemCtrl::CheckType(today.AddDays(-1)), DayState::Playable);
  EXPECT_EQ(DayItemCtrl::CheckType(today.AddDays(-2)), DayState::Solved);
  EXPECT_EQ(DayItemCtrl::CheckType(today.AddDays(-3)), DayState::Missed);
}

TEST_F(ChallengeRulesTest, AFinishedDateOpensTheCalendar) {
  DCData::Get().SetChallengeStar(today, 3);
  GameLogic::EnterCopy(today);
  EXPECT_EQ(Screen(), "DCCalendar");
}

TEST_F(ChallengeRulesTest, TheReminderWaitsForTwoLevelsAndComesOnceADay) {
  BattleData::Instance().DailChallengeOpenTime = 1;
  EXPECT_EQ(GameLogic::CheckDailyChallengeTsCanShow(), GameLogic::NoChallengeTip);
  BattleData::Instance().DailChallengeOpenTime = 2;
  EXPECT_EQ(GameLogic::CheckDailyChallengeTsCanShow(), GameLogic::ChallengeReminderTip);
  // Showing the tip uses up the day's reminder, so the same count of 2 now yields none.
  Do("open DCTip 1");
  EXPECT_EQ(GameLogic::CheckDailyChallengeTsCanShow(), GameLogic::NoChallengeTip);
}

using ChallengeChestTest = GameTest;

TEST_F(ChallengeChestTest, AMonthChestPaysAtOnceAndIsReportedAsItsLidComesOff) {
  Start({.players = {"challenger"}});
  Wait(3);
  Do("open DCCalendar");
  Wait(1);
  Do("tap Left");
  Wait(1);
  const int cash = PlayerData::Get().Cash;
  Do("tap Chest#1/ThisBtn");
  EXPECT_EQ(PlayerData::Get().Cash, cash + 100);
  Wait(0.3);
  // The coins are already in the balance, but the event follows the animation: it is absent after
  // 0.3 seconds and sent exactly once by 0.6.
  Do("expect no event DCReward");
  Wait(0.3);
  Do("expect event DCReward times 1 RewardCash 100");
}

}  // namespace
