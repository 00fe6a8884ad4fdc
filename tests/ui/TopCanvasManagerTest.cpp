/*
 * Sends coins flying to a counter and checks what it reads during and after the flight. Pay saves
 * the coins before it starts the flight, so the saved total runs ahead of the display. The player
 * starts with 500 coins, from which the expected totals follow.
 */
#include "play/BattleData.h"
#include "support/GameTest.h"
#include "ui/TopCanvasManager.h"

namespace {

class TopCanvasManagerTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}});
    Wait(3);
    counter = Node::Create("Counter")->Add<Text>();
  }

  // Pays as the screens do, from that far below the counter.
  void Pay(int coins, float distance, Action over = {}) {
    const Ref<Node> start = Node::Create("Start");
    start->SetLocalPosition({0, -distance});
    // Taken before the coins are added, so OldCash holds the total from before the payment.
    BattleData::Instance().OldCash = PlayerData::Get().Cash;
    PlayerData::Get().AddCash(coins, false);
    TopCanvasManager::Instance().PlayCoinFly(start, counter, counter, coins, std::move(over));
  }

  Ref<Text> counter;
};

TEST_F(TopCanvasManagerTest, ALongFlightEndsOnTheSavedTotalAndLetsTapsThrough) {
  int ends = 0;
  Pay(45, 1800, [&] {
    ++ends;
    BattleData::Instance().OldCash += 45;
  });
  Wait(1.5);
  Do("expect target StartGame");
  EXPECT_EQ(ends, 0);
  Wait(3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(counter->GetText(), "545");
}

TEST_F(TopCanvasManagerTest, ACounterThatAlreadyShowsTheTotalNeverFallsBack) {
  // The callback itself writes 545, and nothing may pull the counter back during the two seconds
  // of looks below.
  Pay(45, 1800, [&] { counter->SetText(BattleData::Instance().OldCash += 45); });
  Wait(1.8);
  for (int look = 0; look < 40; ++look, Wait(0.05)) ASSERT_EQ(counter->GetText(), "545");
}

TEST_F(TopCanvasManagerTest, AnOvertakenFlightDoesNotUpsetTheCounter) {
  Pay(6, 1800);
  Wait(0.2);
  // Starts later but from much nearer, so it can overtake the first; the end is still 500 + 6 + 2.
  Pay(2, 100);
  Wait(4);
  EXPECT_EQ(counter->GetText(), "508");
}

TEST_F(TopCanvasManagerTest, CoinsSpentDuringAFlightStaySpent) {
  Pay(6, 900);
  Wait(0.5);
  PlayerData::Get().SubCash(180);
  Wait(3);
  // The flight must end on 500 + 6 - 180, not on the total it set out for.
  EXPECT_EQ(counter->GetText(), "326");
}

TEST_F(TopCanvasManagerTest, SpendingTheCoinsInFlightNeverShowsADebt) {
  Pay(40, 900);
  // Spends the 500 and the 40 in flight, so the saved total is 0 at once while the display still
  // moves.
  PlayerData::Get().SubCash(540);
  for (int look = 0; look < 60; ++look, Wait(0.05)) ASSERT_FALSE(counter->GetText().starts_with('-'));
  EXPECT_EQ(counter->GetText(), "0");
}

}  // namespace
