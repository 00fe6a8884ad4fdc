/*
 * Tests when ads may run and what they leave behind: the reasons an interstitial is refused, the
 * daily number of videos, the coin video's close action, a restart in the middle of a video and
 * the strip that shows rewards. The tests write the player's records directly and steer each ad by
 * commands. They then read events, cash and whether the music is paused, since a showing pauses it
 * and every ending must let it go on.
 */
#include "core/GameStart.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "data/tables/IapShopTable.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/GetRewordManager.h"
#include "shop/ads/RewodVideoModule.h"
#include "support/GameTest.h"

class AdLogicTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}});
    Wait(1);
  }
  void ExpectRefusal(InterstitialNotShowReason reason) {
    Do("events");
    AdLogic::Instance().ShowInterstitial().Detach();
    // The event carries the reason as a number, hence the cast.
    Do(fmt::format("until event InterstitialAd IsShow false NotShowReason {}", static_cast<int>(reason)));
  }
};

TEST_F(AdLogicTest, InterstitialGatesComeInOrder) {
  using enum InterstitialNotShowReason;
  PlayerData& player = PlayerData::Get();
  player.Level = 11;
  // Level 11 and the subscription would both refuse. That Level is reported shows which gate comes
  // first; at level 12 the subscription's turn comes.
  player.SubscriptionName = "member";
  ExpectRefusal(Level);
  player.Level = 12;
  ExpectRefusal(Remove);
  player.SubscriptionName.clear();

  Do("set Desktop.AdShow.Answer=fail");
  ExpectRefusal(NoFill);
  EXPECT_FALSE(Audio::IsMusicPaused());
  Do("set Desktop.AdShow.Answer=ok");
  // Twenty seconds are still too soon for another ad, and the ten more below are enough.
  Wait(20);
  ExpectRefusal(Interval);

  Wait(10);
  const Task<bool> shown = AdLogic::Instance().ShowInterstitial();
  EXPECT_TRUE(Audio::IsMusicPaused());
  Do("watch skip");
  Wait(0.1);
  EXPECT_TRUE(shown.Result());
  EXPECT_FALSE(Audio::IsMusicPaused());
}

TEST_F(AdLogicTest, TheDailyAllowanceFollowsLevelAndPayments) {
  constexpr float RemoveAdsPrice = 4.99f;
  // Level 5 gets nothing, paid or not. From level 6 a player who never paid gets 20, then 30 at
  // level 100 and 50 at 5000. One who paid gets 3, unless the only payment was exactly the price
  // of removing ads, which leaves the 20. The same sum over two payments gives 3.
  const struct {
    int level, payments;
    float paid;
    int allowance;
  } cases[] = {{5, 0, 0, 0},
               {6, 0, 0, 20},
               {100, 0, 0, 30},
               {5000, 0, 0, 50},
               {5, 1, 0.5f, 0},
               {6, 1, 0.5f, 3},
               {6, 1, RemoveAdsPrice, 20},
               {6, 2, RemoveAdsPrice, 3}};
  for (const auto& [level, payments, paid, allowance] : cases) {
    PlayerData::Get().Level = level;
    PlayerData::Get().SetIsBought(payments > 0);
    PlayerData::Get().SetIsRemoveAd(payments > 0);
    StatData::Get().PayNum = payments;
    StatData::Get().Dollar = paid;
    // A reference to the record itself, so each step of the loop uses up one video in the count
    // that CanWatchRV goes by.
    int& watched = OtherData::Get().WatchVideoTime = 0;
    while (AdLogic::Instance().CanWatchRV()) ++watched;
    EXPECT_EQ(watched, allowance) << level << " " << payments << " " << paid;
  }
}

TEST_F(AdLogicTest, TheCoinVideosCloseActionRunsOnceHoweverItEnds) {
  // Closing the offer unwatched, skipping the video, watching it and claiming, and an ad that
  // fails. The failure stands last because its setting stays on.
  const std::vector<std::string> endings[] = {
      {"tap RewardedVideoUI/CloseBtn"},
      {"tap Watch", "watch skip"},
      {"tap Watch", "watch", "until target Claim", "tap Claim"},
      {"set Desktop.AdShow.Answer=fail", "tap Watch"},
  };
  int closings = 0;
  for (int expected = 1; const auto& steps : endings) {
    GetModule<RewodVideoModule>()->StartModule(RewodVideoModule::PlainOffer);
    GetModule<RewodVideoModule>()->SetAction([&] { ++closings; });
    Wait(0.5);
    for (const std::string& step : steps) Do(step);
    // Long enough for a second call of the action to show up in the count.
    Wait(4);
    EXPECT_EQ(closings, expected++);
    EXPECT_EQ(Screen(), "MainUI");
  }
  // Only the video watched to its end pays: 30 on top of the 500 the regular player starts with.
  EXPECT_EQ(PlayerData::Get().Cash, 530);
}

TEST_F(AdLogicTest, ARestartDuringAVideoLeavesAdsWorking) {
  // Detached because nobody waits for this video: the restart cuts it off.
  AdLogic::Instance().ShowRewarded().Detach();
  Wait(1);
  GameStart::Instance().restartApp();
  Wait(1);
  Do("until target StartGame");
  EXPECT_FALSE(Audio::IsMusicPaused());
  Do("events");
  const Task<bool> earned = AdLogic::Instance().ShowRewarded();
  Do("watch");
  Do("until event RewardedAd");
  EXPECT_TRUE(earned.Result());
  // One impression, for the video watched after the restart.
  Do("expect event AdImpressionData times 1");
}

TEST_F(AdLogicTest, TheStripListsOnlyWhatIsNew) {
  GetRewordManager& strip = GetRewordManager::Instance();
  strip.ShowGetReword({.Type = 5, .CashNum = 900, .HintNum = 7, .TicketNum = 9, .NoAd = 1}, true);
  Wait(0.5);
  // Of the cash, hints and tickets passed in, only the 7 hints may appear.
  Do(R"(expect text "+7")");
  for (const char* absent : {R"(text "+900")", R"(text "+9")", "shown IsGet"})
    Do(fmt::format("expect no {}", absent));
  // Lets the first strip run out before the next one starts.
  Wait(1.5);

  bool hasEnded = false;
  strip.ShowGetReword(3, 2, [&] { hasEnded = true; });
  Wait(1.6);
  // The action must have run and the strip be gone 1.6 seconds after it was shown.
  EXPECT_TRUE(hasEnded && !strip.IsActive());
}
