/*
 * Follows coins won from a stage chest on the race wheel until a screen shows them. The chest pays
 * silently, and the race screen is to open it again and count the coins up. Each test interrupts
 * that path differently, and then compares the shown balance with the saved one.
 */
#include "data/save/PlayerData.h"
#include "live/race/WeekendActivityData.h"
#include "support/GameTest.h"

namespace {

// The race screen replays what the wheel paid. Until that is over the coin counters lag behind the balance.
class WheelHandBackTest : public GameTest {
 protected:
  void WinTheFirstChestOnTheWheel(bool isOffline) {
    // A score of 24 brings the first stage within reach of a points prize, and 50 tickets are
    // plenty for the spins until one comes.
    Start({.now = "2027-01-08T12:00:00",
           .players = {"racer", R"({"WeekendActivityData": {"Score": 24, "TicketNum": 50}})"}});
    Do("until target RaceBtn");
    if (isOffline) Do("offline");
    Do("tap RaceBtn");
    SpinUntilTheFirstChest();
  }

  void SpinUntilTheFirstChest() {
    Wait(2);
    Do("tap SpinBtn");
    Wait(1);
    // The prizes are random, so the number of spins is open. The index stays below 0 until a stage
    // is paid; the last wait leaves the wheel ready for another press.
    while (WeekendActivityData::Get().GetRewardIndex < 0) {
      Do("tap TapStop");
      Do("until target CollectBtn");
      Do("tap CollectBtn");
      Do("until target TapStop");
    }
  }

  void ExpectHomeToShowTheBalance() {
    Do("until screen MainUI");
    Do(fmt::format("expect text {}", PlayerData::Get().Cash));
  }
};

TEST_F(WheelHandBackTest, TheWheelStaysShutUntilItsChestHasOpened) {
  WinTheFirstChestOnTheWheel(/*isOffline=*/false);
  Do("tap WeekendTicketUI/Close");
  // The replay is under way, so this press must be ignored and the race screen must stay on top.
  Do("tap SpinBtn");
  EXPECT_EQ(Screen(), "MedalRaceUI");
  Do("until text \"+40\" in MedalBoxGet");
  Wait(1);
  Do("tap at 0 0");
  Do("until screen MedalRaceUI");
  Wait(2);
  Do("tap CloseBtn");
  ExpectHomeToShowTheBalance();
}

// Without a group the replay does not lock the screen.
TEST_F(WheelHandBackTest, LeavingBeforeTheChestStillCountsItsCoins) {
  WinTheFirstChestOnTheWheel(/*isOffline=*/true);
  Do("tap WeekendTicketUI/Close");
  Do("tap CloseBtn");
  ExpectHomeToShowTheBalance();
}

TEST_F(WheelHandBackTest, TheNextSeasonReplaysNothingOfTheLast) {
  WinTheFirstChestOnTheWheel(/*isOffline=*/false);
  Do("skip 7 days");
  // Waits for the new season's number before the wheel is closed, so that the race screen returns
  // with a chest of the season before still pending.
  Do("until record WeekendActivityData.Times 316");
  Do("tap WeekendTicketUI/Close");
  Wait(4);
  EXPECT_EQ(Screen(), "MedalRaceUI");
  Do("tap CloseBtn");
  ExpectHomeToShowTheBalance();
}

TEST_F(WheelHandBackTest, LevelEndGetsTheChestsCoinsWhenTheRaceEndsUnderTheWheel) {
  Start(
      {.now = "2027-01-08T12:00:00", .players = {"racer", R"({"WeekendActivityData": {"TicketNum": 50}})"}});
  Do("play 1");
  Do("until target ContinueBtn");
  Do("tap RaceButton");
  SpinUntilTheFirstChest();
  // The race ends with the wheel open, so the race screen does not get to replay the chest. The
  // settlement screen has to show its coins instead.
  Do("skip 3 days");
  Do("tap TapStop");
  Do("tap CloseBtn");
  Do("until screen Settlement");
  Do(fmt::format("expect text {} in Settlement", PlayerData::Get().Cash));
}

}  // namespace
