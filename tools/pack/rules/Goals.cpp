/*
 * Checks the daily tasks, the achievement chains and the number of guide pages. For tasks it
 * judges each row and then counts whether enough remain to draw from in the tightest case. For
 * achievements it groups the steps by type and requires each chain to rise. FirstLevelFor ties a
 * task's earliest level to the kind of goal it sets.
 */
#include <set>

#include "data/tables/GoalTables.h"
#include "data/tables/GuideTable.h"
#include "pack/rules/Rules.h"
#include "progression/goals/AchievementType.h"

namespace pack {
namespace {

constexpr int TasksPerDay = 3;
constexpr int Difficulties = 3;
constexpr int FewestGroups = 5;
constexpr int TargetsPerTask = 3;
constexpr int Leagues = 4;

// The level from which a player can work towards a goal of this kind.
int FirstLevelFor(int goal) {
  // Kinds without a case of their own, including unknown numbers, count as playable from level 1.
  switch (static_cast<AchievementType>(goal)) {
    case AchievementType::WatchRV: return 6;
    case AchievementType::BeatDCLevel: return 23;
    case AchievementType::Medal:
    case AchievementType::WeekendActivityTopThree:
    case AchievementType::LeagueIndex: return 30;
    default: return 1;
  }
}

void CheckTasks(const Sheet<DailyTaskElement>& tasks) {
  // Payers draw from the fewest tasks: what suffices for a payer at level 1 suffices for everybody.
  std::map<int, std::set<int>> difficultiesByGroup;
  for (const DailyTaskElement& task : tasks) {
    // Both lists must have exactly three entries, one reward for each target.
    tasks.Expect(task, task.MissionNum.size() == TargetsPerTask && task.RewardNum.size() == TargetsPerTask,
                 "3 targets and 3 rewards");
    // A BeatDCLevel task with a MissionLevel of 22 fails, as 23 is the earliest.
    tasks.Expect(task, task.MissionLevel >= FirstLevelFor(task.MissionType),
                 fmt::format("a MissionLevel of {} or more", FirstLevelFor(task.MissionType)));
    // Any value but 0 marks a first task, and such a task must be open from the start.
    tasks.Expect(task, task.FirstMission == 0 || task.MissionLevel == 1,
                 "a first task to be playable at level 1");
    tasks.Expect(task, Strings::Contains(task.Description, "{0}"), "{0} for the target");
    // Only tasks open at level 1 with a PaidTrigger above 0 count. The set keeps each difficulty
    // once, however many tasks share it.
    if (task.MissionLevel == 1 && task.PaidTrigger > 0)
      difficultiesByGroup[task.MissionGroup].insert(task.MissionDiff);
  }
  // A group with the difficulties 1, 2 and 2 holds just two different ones and is not full.
  const auto isFull = [](const auto& group) { return group.second.size() >= Difficulties; };
  tasks.Expect(std::ranges::count_if(difficultiesByGroup, isFull) >= FewestGroups,
               "5 or more groups with all three difficulties for a payer at level 1");
  tasks.Expect(tasks.Where([](const auto& task) { return task.FirstMission > 0; }).size() >= TasksPerDay,
               "3 or more first tasks");
}

void CheckAchievements(const Sheet<AchievementElement>& steps) {
  // Not const, because the lookup by [] further down may have to add an empty chain.
  auto chains = steps.GroupedBy(&AchievementElement::AchievementType);
  for (const auto& [type, chain] : chains) {
    // Order and target must both rise in the order of the file, so a chain with the targets 5, 10,
    // 10 fails at its third row.
    steps.ExpectRising(chain, &AchievementElement::AchievementOrder, "AchievementOrder");
    steps.ExpectRising(chain, &AchievementElement::AchievementNum, "AchievementNum");
  }
  steps.Expect(chains.contains(static_cast<int>(AchievementType::Medal)), "a chain for medals, type 15");
  // If there is no league chain, [] creates an empty one and the loop does nothing, so this kind
  // is optional, unlike medals.
  for (const AchievementElement* step : chains[static_cast<int>(AchievementType::LeagueIndex)]) {
    steps.Expect(*step, step->AchievementNum <= Leagues, "a league from 1 to 4");
  }
}

}  // namespace

void CheckGoals(const Content& content) {
  CheckTasks(content.Open<DailyTaskTable>());
  CheckAchievements(content.Open<AchievementTable>());
  const auto pages = content.Open<GuideTable>();
  pages.Expect(pages.Size() >= 7, "7 or more pages");
}

}  // namespace pack
