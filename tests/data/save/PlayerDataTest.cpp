/*
 * Checks the player's record where its rules go beyond storing fields: the first open, the order
 * in which a change of coins is announced, the perk of the season and the size of rewards. Files
 * are read back through Saved, so the tests tell what is on disk from what is in memory.
 */
#include "core/GameEventManager.h"
#include "data/save/PlayerData.h"
#include "data/save/SaveTest.h"
#include "data/tables/RewardTables.h"
#include "live/pass/BattlePassData.h"
#include "track/PlayerEvents.h"
#include "track/TrackEventMng.h"

namespace {

class PlayerDataTest : public SaveTest, public Object {};

TEST_F(PlayerDataTest, TheFirstOpenHappensOnceAndItsIdsLast) {
  EXPECT_TRUE(DataMng::Instance().Init());
  const std::string id = PlayerData::Get().Id(), userId = PlayerData::Get().UserId();
  PlayerData::Get().SubHint(1);
  Relaunch();
  // The first open left three hints, and the one spent stays spent: a second Init must not hand
  // out the gifts again.
  EXPECT_FALSE(DataMng::Instance().Init());
  EXPECT_EQ(PlayerData::Get().HintNum, 2);
  EXPECT_EQ(PlayerData::Get().SuperHintNum, 3);
  EXPECT_EQ(PlayerData::Get().Id(), id);
  EXPECT_EQ(PlayerData::Get().UserId(), userId);
  EXPECT_EQ(Saved("OtherData")["GetRewardsVersion"], 111);
  EXPECT_TRUE(Saved("OtherData")["Campaign"].is_null());
}

TEST_F(PlayerDataTest, CoinsAreSavedThenReportedThenShown) {
  std::vector<std::string> heard;
  // Reads the file from inside the listener, which proves that the coins were saved before the
  // event was reported.
  const auto onAdded = [&] { heard.push_back("saved " + Saved("PlayerData")["Cash"].dump()); };
  TrackEventMng::Instance().AddEventListener<AddCashTrackEvent>(this, onAdded, TrackPriority::Low);
  GameEventManager::cashChangeAction.AddListener(
      this, [&](int cash) { heard.push_back(fmt::format("shown {}", cash)); });
  // With false the coins are saved and reported but not shown, so "shown" first appears at 100.
  // Spending sends no AddCash event, which leaves "shown 70" alone at the end.
  PlayerData::Get().AddCash(50, false);
  PlayerData::Get().AddCash(50, true);
  PlayerData::Get().SubCash(30);
  EXPECT_THAT(heard, testing::ElementsAre("saved 50", "saved 100", "shown 100", "shown 70"));
}

TEST_F(PlayerDataTest, TheSeasonsPerkIsNotSavedAsAPurchase) {
  BattlePassData::Get().ActivityNoAd = true;
  EXPECT_TRUE(PlayerData::Get().IsRemoveAd());
  PlayerData::Get().Save();
  // The perk lives in the season's record, which was not saved, so it is gone unless the player's
  // record wrongly took it over.
  Relaunch();
  EXPECT_FALSE(PlayerData::Get().IsRemoveAd());
}

TEST_F(PlayerDataTest, ARewardVariesWithinItsRangeAndShrinksForTheRich) {
  Wait(3);
  const std::vector<float>& range = GetTable<UserTypeTable>().GetElement(2)->ChapterBonusRatio;
  const auto& damping = GetTable<CashRewardAdjustTable>().GetAllElement();
  // No coins take the first row of the adjustment table and two billion the last.
  for (const auto& [cash, ratio] :
       {std::pair(0, damping.front().RewardRatio), {2'000'000'000, damping.back().RewardRatio}}) {
    PlayerData::Get().Cash = cash;
    const int coins = PlayerData::GetReword(1000, CashRewardKind::Chapter);
    // Rounded outwards, as the reward is a whole number and the bounds need not be.
    EXPECT_GE(coins, std::floor(1000 * ratio * range[0]));
    EXPECT_LE(coins, std::ceil(1000 * ratio * range[1]));
  }
  // A daily bonus that works out at nothing is still raised to 10.
  EXPECT_EQ(PlayerData::GetReword(0, CashRewardKind::DailyBonus), 10);
}

}  // namespace
