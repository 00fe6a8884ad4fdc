/*
 * Checks daily tasks and achievement chains: how a task list is drawn, which entries gain from an
 * event, what a claim pays and how saved data that does not fit the tables is handled. Track
 * events and direct updates both end in the progress kept in StatisticsData, which the tests read
 * back. The stored day decides whether the saved list is kept or replaced by a new one, so tests
 * turn it back to force a draw.
 */
#include "data/save/PlayerData.h"
#include "data/tables/GoalTables.h"
#include "progression/goals/AchievementLogic.h"
#include "progression/goals/StatisticsData.h"
#include "support/GameTest.h"
#include "track/LevelEvents.h"
#include "track/RaceEvents.h"

namespace {

using enum AchievementType;
using testing::ElementsAre;

class GoalsTest : public GameTest {
 protected:
  void StartWith(const std::string& record) {
    Start({.players = {"regular", R"({"StatisticsData": )" + record + "}"}});
  }
  void StartWithTasks(const std::string& tasks) {
    // The stored day has to be today, or the game would replace the given tasks with a new draw.
    StartWith(R"({"NowDay": "$now", "DailyTaskDataList": )" + tasks + "}");
  }

  static AchievementLogic& Goals() { return AchievementLogic::Instance(); }
  static auto& Tasks() { return StatisticsData::Get().DailyTaskDataList; }
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const auto& task : Goals().GetDailyTaskList()) ids.push_back(task.dailyTaskId);
    return ids;
  }
  static int Total(AchievementType type) {
    const AchievementProgressData* chain = Goals().GetAchievementProgressByType(type);
    return chain ? chain->totalNum : 0;
  }
};

TEST_F(GoalsTest, TheFirstListIsFixedAndLaterOnesMixGroupsAndDifficulties) {
  StartWith("{}");
  EXPECT_THAT(Ids(), ElementsAre(101, 202, 403));
  PlayerData::Get().SetIsBought(true);
  for (int day = 0; day < 40; ++day) {
    const std::vector<int> yesterday = Ids();
    // A stored day in the past makes the next call for the list draw again, and the old ids then
    // move to lastTaskId.
    StatisticsData::Get().NowDay = StatisticsData::Get().NowDay.AddDays(-1);
    std::set<int> groups, difficulties;
    for (const auto& task : Goals().GetDailyTaskList()) {
      groups.insert(task.Row()->MissionGroup);
      difficulties.insert(task.Row()->MissionDiff);
      // The player has been marked as a buyer, so each drawn row needs a PaidTrigger above 0.
      EXPECT_GT(task.Row()->PaidTrigger, 0);
      EXPECT_LE(task.Row()->MissionLevel, PlayerData::Get().Level);
      EXPECT_LT(task.SecondDiffIndex, 2);
    }
    EXPECT_EQ(groups.size(), 3u);
    EXPECT_EQ(difficulties.size(), 3u);
    EXPECT_EQ(StatisticsData::Get().lastTaskId, yesterday);
  }
}

TEST_F(GoalsTest, ADrawEndsWhenItRunsOutOfCandidates) {
  StartWith("{}");
  const std::vector<int> first = Ids();
  // Ids in lastTaskId are barred from a draw. With the whole table barred the draw has to give up
  // without adding a task, and once 502 is released it is the only candidate left.
  for (const auto& row : GetTable<DailyTaskTable>().GetAllElement())
    StatisticsData::Get().lastTaskId.push_back(row.Id);
  Goals().GenOneTask();
  EXPECT_EQ(Ids(), first);

  std::erase(StatisticsData::Get().lastTaskId, 502);
  Goals().GenOneTask();
  EXPECT_THAT(Ids(), ElementsAre(101, 202, 403, 502));

  // A task may not ask for more than the player's level, so level 0 leaves no row to draw.
  PlayerData::Get().Level = 0;
  Goals().GenDailyTaskList();
  EXPECT_TRUE(Tasks().empty());
}

TEST_F(GoalsTest, OnlyTheFirstOpenTaskOfATypeGainsAndItPaysOnce) {
  StartWithTasks(R"([{"dailyTaskId": 201, "Progress": 13}, {"dailyTaskId": 202}])");
  Goals().UpdateAchievement(CollectWord, 5);
  // Task 201 needs only 2 of the 5 words to reach 15. The other 3 are dropped and do not carry
  // over to 202, which has the same type.
  EXPECT_EQ(Tasks()[0].Progress, 15);
  EXPECT_EQ(Tasks()[1].Progress, 0);
  // Finishing a task is itself progress in the FinishMission chain.
  EXPECT_EQ(Total(FinishMission), 1);
  Do("expect event DailyTaskComplete TaskId 201");

  // Only the first claim pays. The repeated 201, the unfinished 202 and the unknown 999 add
  // nothing, so the starting 500 coins become 520.
  for (const int id : {201, 201, 202, 999}) Goals().GetDailyTaskReward(id);
  EXPECT_EQ(PlayerData::Get().Cash, 520);
  EXPECT_EQ(Total(GetCash), 20);
}

TEST_F(GoalsTest, AClaimAcrossMidnightPaysAndRenewsTheList) {
  StartWithTasks(R"([{"dailyTaskId": 201, "Progress": 15, "isComplete": true}])");
  StatisticsData::Get().NowDay = StatisticsData::Get().NowDay.AddDays(-1);
  // The reward has to be paid before the list is renewed, because the new draw removes the
  // finished task.
  Goals().GetDailyTaskReward(201);
  EXPECT_EQ(PlayerData::Get().Cash, 520);
  ASSERT_EQ(Tasks().size(), 3u);
  for (const auto& task : Tasks()) EXPECT_FALSE(task.isGetRewards);
}

TEST_F(GoalsTest, ALeagueChainKeepsTheBestAndRunsToItsEnd) {
  StartWith("{}");
  // The league total keeps the maximum, so 3 after 4 changes nothing. The top three chain counts
  // finishes instead, and only rank 3 qualifies, which gives 1.
  for (const int league : {4, 3}) WeekendActivityFinishTrackEvent{.League = league, .Rank = league}.Trigger();
  EXPECT_EQ(Total(LeagueIndex), 4);
  EXPECT_EQ(Total(WeekendActivityTopThree), 1);

  for (int claim = 0; claim < 5; ++claim) Goals().GetAchievementReward(LeagueIndex);
  EXPECT_TRUE(Goals().GetAchievementProgressByType(LeagueIndex)->isLast);
  EXPECT_EQ(PlayerData::Get().Cash, 500 + 60 + 200);
  EXPECT_EQ(PlayerData::Get().HintNum, 4);
  EXPECT_EQ(PlayerData::Get().SuperHintNum, 4);
}

TEST_F(GoalsTest, AMedalCountsBeforeAnyLevelButAReplayCountsForNoBoardGoal) {
  StartWith("{}");
  // No board has been opened yet, so this goal must not depend on a level in play.
  TaskMedalTrackEvent{}.Trigger();
  EXPECT_EQ(Total(Medal), 1);

  Do("board");
  RightWordTrackEvent{}.Trigger();
  // Raising the newest level turns the level on the board into a replay. The second word is then
  // ignored, while the super hint still counts for both of its chains.
  ++PlayerData::Get().Level;
  RightWordTrackEvent{}.Trigger();
  SuperHintTrackEvent{}.Trigger();
  EXPECT_EQ(Total(CollectWord), 1);
  EXPECT_EQ(Total(UseBoost), 1);
  EXPECT_EQ(Total(UseSuperHint), 1);
}

TEST_F(GoalsTest, SavedGoalsThatDisagreeWithTheTablesAreSkippedOrRepaired) {
  StartWith(R"({"NowDay": "$now",
    "DailyTaskDataList": [{"dailyTaskId": 7, "isComplete": true}, {"dailyTaskId": 101, "SecondDiffIndex": 9},
                          {"dailyTaskId": 102}],
    "AchievementDataDic": {"1": {"achievementId": 7, "isComplete": true},
                           "2": {"achievementId": 201, "totalNum": 499, "isComplete": true}}})");
  // Three entries claim to be complete, but id 7 is in neither table and chain 201 stands at 499
  // of the 500 it needs, so nothing can be claimed.
  EXPECT_EQ(Goals().UnclaimedCount(), 0);
  Goals().UpdateAchievement(BeatLevel, 1);
  // The gain has to get past the unknown task and the one with an index out of range to reach 102.
  EXPECT_EQ(Tasks()[2].Progress, 1);

  // The goals screen must open with the same damaged record and show the usable entries.
  for (const char* command : {"until target taskBtn", "tap taskBtn", "wait 1", R"(expect text "1/6")",
                              "tap achievementToggle", R"(expect text "499/500")"}) {
    Do(command);
  }
}

}  // namespace
