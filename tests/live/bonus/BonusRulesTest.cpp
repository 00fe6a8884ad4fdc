/*
 * Checks when the daily bonus falls due, which gifts it may draw, and when the coin counters hear
 * of the coins it pays. The first two tests write the player's records directly and ask the rules.
 * The last two play the pop-up through script commands and share Collect, which gathers in shown
 * each balance announced from the collecting tap on.
 */
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/tables/RewardTables.h"
#include "live/bonus/BonusRules.h"
#include "live/bonus/DailyRewordModule.h"
#include "support/GameTest.h"

using BonusRulesTest = GameTest;

TEST_F(BonusRulesTest, IsDueFromLevel14OnTheFirstDayAndFromLevel4OnLaterOnes) {
  Prepare();
  // lastNight is only ten hours before today, so the row for level 4 shows that a new calendar day
  // is enough; 24 hours need not pass.
  const DateTime today(2027, 1, 4, 9), lastNight(2027, 1, 3, 23), lastWeek(2026, 12, 28);
  const struct {
    int level;
    DateTime firstAccess, lastTaken;
    bool isTaken, isDue;
  } cases[] = {
      {13, today, today, false, false},     {14, today, today, false, true},
      {14, today, today, true, false},      {3, lastWeek, lastNight, true, false},
      {4, lastWeek, lastNight, true, true}, {50, lastWeek, today, false, false},
  };
  for (const auto& each : cases) {
    PlayerData::Get().Level = each.level;
    PlayerData::Get().FirstAccessTime = each.firstAccess;
    OtherData::Get().NowDay = each.lastTaken;
    OtherData::Get().DailyShowThisDay = each.isTaken;
    OtherData::Get().WatchVideoTime = 5;
    EXPECT_EQ(GameLogic::CheckDailWordCanShow(), each.isDue) << &each - cases;
    // The video count is cleared only by a due bonus on a new day. The row for level 14 with
    // nothing taken is due but keeps its 5, because lastTaken is already today.
    EXPECT_EQ(OtherData::Get().WatchVideoTime == 0, each.isDue && each.lastTaken != today) << &each - cases;
  }
}

TEST_F(BonusRulesTest, DrawsOnlyGiftsOfThePlayersCoinBand) {
  Start({.players = {"regular"}});
  // 180 coins still belong to the band that ends at 1, and 181 is the first balance of the band
  // that ends at 5. The draw is random, hence twenty tries for each.
  for (const auto& [cash, bandTop] : {std::pair{180, 1.f}, {181, 5.f}}) {
    PlayerData::Get().Cash = cash;
    for (int draw = 0; draw < 20; ++draw) {
      EXPECT_EQ(DailyRewordModule::getDailyBonusElement().HintRatioConditionTo, bandTop);
    }
  }
}

namespace {

// What the coin counters are told from the collecting tap until the bonus has closed.
class BonusCollectTest : public GameTest, public Object {
 protected:
  void Collect(bool watches) {
    Start({.players = {"regular", R"({"OtherData": {"NowDay": "2027-01-03T10:00:00"}})"}});
    Do("until target Gift");
    Do("tap Gift");
    Do("until target CollectBtn");
    if (watches) {
      Do("tap WatchToGetBtn");
      Do("watch");
      Wait(2);
    }
    // Listening starts after the video, so whatever was announced before the collecting tap is not
    // counted.
    GameEventManager::cashChangeAction.AddListener(this, [this](int cash) { shown.push_back(cash); });
    Do("tap CollectBtn");
    Do("until no shown DailyReword");
  }

  std::vector<int> shown;
};

TEST_F(BonusCollectTest, CoinsWithoutAVideoAreLeftToTheFlight) {
  Collect(false);
  EXPECT_THAT(shown, testing::IsEmpty());
}

TEST_F(BonusCollectTest, AVideosSilentCoinsAreAnnouncedAsTheBonusCloses) {
  Collect(true);
  EXPECT_THAT(shown, testing::ElementsAre(PlayerData::Get().Cash));
}

}  // namespace
