/*
 * Checks the weekend race from its state on the clock to the climb on its screen. Most tests set
 * up the one WeekendActivityData record and call the rules in GameLogic; the later ones open the
 * race modules and look at their views. Ranking and Store supply the group list, and storing
 * matters twice over: AddPlayerInGroup reads the old place and the known names from the list
 * stored before.
 */
#include <set>

#include "core/DateTimeUtil.h"
#include "data/save/PlayerData.h"
#include "data/tables/RaceTables.h"
#include "live/race/MedalBoxGetModule.h"
#include "live/race/MedalRaceModule.h"
#include "live/race/MedalRaceResultModule.h"
#include "live/race/RaceResult.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "support/GameTest.h"

namespace {

using namespace GameLogic;

class RaceRulesTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.now = "2027-01-08T12:00:00", .players = {"racer"}});
    Wait(2);
  }

  static WeekendActivityData& Record() { return WeekendActivityData::Get(); }

  // The player is at `ownIndex`, and each place is worth two points.
  static std::vector<GroupPlayerRankInfo> Ranking(int size, int ownIndex) {
    // A size of 50 gives scores from 100 down to 2. An ownIndex of -1 matches no row and leaves
    // the player out of the list.
    std::vector<GroupPlayerRankInfo> ranking;
    for (int i = 0; i < size; ++i) {
      ranking.push_back({i == ownIndex ? PlayerData::Get().Id() : fmt::to_string(i), 2 * (size - i), 0});
    }
    return ranking;
  }

  void Store(const std::vector<GroupPlayerRankInfo>& ranking) {
    // The call reports both places through its last two arguments. The assignment comes after it,
    // so during the call the record still holds the previous list.
    Record().MedaDataList = AddPlayerInGroup(ranking, oldPlace, newPlace);
  }

  int oldPlace = 0, newPlace = 0;
};

TEST_F(RaceRulesTest, TheStateFollowsTheClockTheGroupAndTheLevel) {
  using enum RaceState;
  const struct {
    int daysSinceStart, level, group, score;
    RaceState state;
  } cases[] = {{-1, 42, -1, 0, NotStarted},
               {1, 42, -1, 0, RunningNotJoined},
               {1, 42, -1, 5, RunningUngrouped},
               {1, 18, 7, 5, RunningJoined},
               {1, 17, 7, 5, Locked},
               {4, 42, 7, 5, ResultsJoined},
               {4, 42, -1, 5, ResultsNotJoined},
               {6, 42, 7, 5, Over}};
  for (const auto& [days, level, group, score, state] : cases) {
    // The clock stands still and the race is moved around it. It runs for three days and shows
    // results for two more, so a start 4 days ago is in the results and one 6 days ago is over. A
    // group of -1 means none.
    Record().BeginTime = DateTimeUtil::Now().AddDays(-days);
    Record().EndTime = Record().BeginTime.AddDays(3);
    Record().ResultEndTime = Record().BeginTime.AddDays(5);
    Record().GroupID = group;
    Record().Score = score;
    PlayerData::Get().Level = level;
    EXPECT_EQ(GetNowRaceType(), state) << "day " << days << ", level " << level;
  }
}

TEST_F(RaceRulesTest, AFullGroupGetsItsDividersAndKeepsItsNames) {
  Record().League = 2;
  // With 49 players the group is one short of full: the list has no dividers, and even the first
  // rank does not move up.
  Store(Ranking(49, 30));
  EXPECT_EQ(Record().MedaDataList.size(), 49);
  EXPECT_EQ(GetLeagueType(1), 0);
  const std::string leader = Record().MedaDataList.front().Name;

  Store(Ranking(50, 20));
  const std::vector<BadgeItemData>& rows = Record().MedaDataList;
  // Fifty players and two dividers. The first divider follows the ten who move up, at index 10;
  // the second follows the next thirty, at index 41.
  ASSERT_EQ(rows.size(), 52);
  EXPECT_EQ(rows[10].Name, "shang");
  EXPECT_EQ(rows[41].Name, "xia");
  EXPECT_EQ(rows.back().Rank, 50);
  EXPECT_EQ(rows.front().Name, leader);
  // Places are row indexes, dividers included. The old list had none, so the player was at 30; in
  // the new one the player's index 20 is pushed to 21 by the divider above.
  EXPECT_EQ(std::pair(oldPlace, newPlace), std::pair(30, 21));
}

TEST_F(RaceRulesTest, NamesAndAvatarsRepeatOnlyOnceTheyRunOut) {
  const size_t names = GetTable<NickNameTable>().GetAllElement().size();
  Record().League = 9;
  // Ten more players than there are names force repeats. Finding as many different names as the
  // table holds proves that none was repeated while another was still free.
  Store(Ranking(static_cast<int>(names) + 10, -1));
  std::set<std::string> used;
  for (const BadgeItemData& row : Record().MedaDataList) used.insert(row.Name);
  EXPECT_EQ(used.size(), names);
  EXPECT_EQ(GetLeagueType(1), 0);
}

TEST_F(RaceRulesTest, TheLeagueMovesOnceAndStaysInRange) {
  Record().IsFullList = true;
  const struct {
    // Ranks to 10 move up and ranks from 41 move down. League 1 has nothing below it and league 4
    // nothing above, and a rank of -1 changes nothing.
    int league, rank, next;
  } cases[] = {{2, 10, 3}, {2, 11, 2}, {2, 40, 2}, {2, 41, 1}, {1, 50, 1}, {4, 1, 4}, {4, -1, 4}};
  for (const auto& [league, rank, next] : cases) {
    Record().League = league;
    Record().Rank = rank;
    Record().IsLevelUp = 0;
    // The first call moves the league and the second only reports that move. IsLevelUp is reset
    // above because it would otherwise still hold the move of the previous case.
    MedalRaceResultModule::SetLeagueData();
    EXPECT_EQ(MedalRaceResultModule::SetLeagueData(), next - league);
    EXPECT_EQ(Record().League, next) << "league " << league << ", rank " << rank;
  }
}

TEST_F(RaceRulesTest, RanksPayMedalsToTenAndCardsToTwenty) {
  const struct {
    int league, rank, cards, honors, bestRank;
  } seasons[] = {{2, 1, 1, 1, 1}, {3, 21, 0, 1, 21}, {3, 20, 1, 1, 20}, {2, 10, 1, 2, 20}};
  for (const auto& [league, rank, cards, honors, bestRank] : seasons) {
    Record().League = league;
    Record().Rank = rank;
    EXPECT_EQ(std::ssize(PayRaceResult().cards), cards) << rank;
    EXPECT_EQ(std::ssize(Record().HonorItemList), honors) << rank;
    EXPECT_EQ(Record().BestHonorData->Rank, bestRank) << rank;
  }
}

TEST_F(RaceRulesTest, TheRewardsCountFromTheCoinsBeforeThemInTheLookOfTheirRace) {
  const Ref<MedalRaceResultModule> popup = GetModule<MedalRaceResultModule>();
  for (const WeekendActivityType kind : {WeekendActivityType::Badge, WeekendActivityType::PraiseCombo}) {
    Record().Type = kind;
    Record().Rank = 1;
    const int before = PlayerData::Get().Cash;
    popup->StartModule(MedalRaceResultModule::Rewards);
    const Ref<MedalRaceResultView> view = popup->View;
    // The coins are paid as the pop-up opens, yet its counter has to start from the balance before
    // them, or there would be nothing to count up.
    EXPECT_EQ(view->CashText->GetText(), std::to_string(before));
    EXPECT_FALSE(view->GoldPanel->IsActive());
    EXPECT_GT(PlayerData::Get().Cash, before);
    EXPECT_EQ(BattleData::Instance().OldCash, PlayerData::Get().Cash);

    const bool isBadge = kind == WeekendActivityType::Badge;
    EXPECT_EQ(view->RewardMedalImage->IsEnabled(), isBadge);
    EXPECT_EQ(view->RewardComboImage->IsEnabled(), !isBadge);
    EXPECT_EQ(view->TypeImage1->GetSprite().Name(), isBadge ? "TSUI/Medalracebg" : "TSUI/duanweibeijing");
    popup->CloseAtOnce();
  }
}

TEST_F(RaceRulesTest, OnlyAStagesChestStandsBetweenItsStars) {
  const Ref<MedalBoxGetModule> chest = GetModule<MedalBoxGetModule>();
  const std::vector<const ProgressRewardElement*> stages = GetRewardElementsByType(Record().Type);
  // The same chest module is opened twice, first for a stage and then for a plain list of rewards,
  // so the second pass also shows that the stage's ornaments do not linger.
  for (const bool isStage : {true, false}) {
    chest->StartModule();
    if (isStage) {
      chest->Init(MedalBoxGetModule::PlainChest, *stages.at(0), 0);
    } else {
      chest->Init(MedalBoxGetModule::PlainChest, {{ItemData::Coins, 10}, {ItemData::Hints, 1}}, 1);
    }
    const Ref<MedalBoxGetView> view = chest->View;
    const Ref<Node> ornaments = view->BoxBottomGroup->GetNode();
    EXPECT_EQ(ornaments->Child(0)->IsActive(), isStage);
    EXPECT_TRUE(ornaments->Child(1)->IsActive());
    EXPECT_EQ(ornaments->Child(3)->IsActive(), isStage);
    EXPECT_EQ(view->BoxBottomGroup->IsEnabled(), isStage);
    EXPECT_EQ(view->TitleImage->GetNode()->IsActive(), isStage);
    chest->CloseAtOnce();
  }
}

TEST_F(RaceRulesTest, PointsFromTheWheelOpenTheirChestsInTurnThenClimb) {
  Record().Score = 1;
  Do("tap RaceBtn");
  Wait(2);
  const int before = OwnRowIndex(Record().MedaDataList);
  const auto chests = GetRewardElementsByType(Record().Type);
  // The record is left as the wheel would leave it: 1 point plus the 99 passed on makes 100, and
  // index 1 means that two stages are paid, counted from zero.
  Record().Score = 100;
  Record().GetRewardIndex = 1;
  GetModule<MedalRaceModule>()->RefreshByLocal(99, {chests[0], chests[1]});

  for (const char* coins : {"+40", "+60"}) {
    Do(fmt::format("until text \"{}\" in MedalBoxGet", coins));
    Wait(1);
    Do("tap at 0 0");
  }
  Do("until screen MedalRaceUI");
  Wait(2);
  // A smaller index is a higher place. Input has to be back once the climb is over.
  EXPECT_LT(OwnRowIndex(Record().MedaDataList), before);
  EXPECT_TRUE(GetModule<MedalRaceModule>()->IsCanCtrl());
}

TEST_F(RaceRulesTest, AnOldPlaceBeyondTheNewListStartsNoClimb) {
  Record().Score = 5000;
  // The player is stored near the end of more than 80 rows, but the list that arrives has 51. A
  // climb from the old row would start outside it.
  Store(Ranking(80, 79));
  Do("tap RaceBtn");
  Do("until record WeekendActivityData.MedaDataList.size 51");
  EXPECT_TRUE(GetModule<MedalRaceModule>()->IsCanCtrl());
}

TEST_F(RaceRulesTest, ALocalRefreshWithNoPlaceToClimbToGivesInputBack) {
  Do("tap RaceBtn");
  Wait(2);
  const Ref<MedalRaceModule> screen = GetModule<MedalRaceModule>();
  // The player is missing from this list, so there is no row to climb to. The refresh has to hand
  // input back both without a group and with one.
  Store(Ranking(50, -1));
  for (const int group : {WeekendActivityData::NoGroup, 7}) {
    Record().GroupID = group;
    screen->RefreshByLocal(0, {});
    Wait(0.2);
    EXPECT_TRUE(screen->IsCanCtrl()) << "group " << group;
  }
}

}  // namespace
