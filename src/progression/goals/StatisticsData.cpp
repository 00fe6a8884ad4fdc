/*
 * Turns one piece of reported progress into changes of the player's goals. UpdateAchievementData
 * hands it to the daily tasks, then to the achievement chain of that type, then to the group
 * weights, and saves after all three. A goal that reaches its target is marked complete and its
 * toast is queued; isGetRewards is left alone here, so completing a goal pays nothing yet.
 */
#include "progression/goals/StatisticsData.h"

#include "data/tables/GoalTables.h"
#include "progression/goals/AchievementLogic.h"
#include "progression/goals/FinishAchievementModule.h"
#include "track/ProgressionEvents.h"

namespace {

bool Counts(const DailyTaskElement& row, AchievementType type) {
  return row.MissionType == static_cast<int>(type);
}

void AddDataToQueue(std::string desc, std::string picName) {
  GetModule<FinishAchievementModule>()->AddQueueData({std::move(desc), std::move(picName)});
}

// By value: the listeners apply further progress, and at midnight that replaces the list.
void AnnounceTask(DailyTaskProgressData task, AchievementType type) {
  const DailyTaskElement& row = *task.Row();
  TaskCompleteTrackEvent{}.Trigger();
  DailyTaskCompleteTrackEvent{.TaskId = row.Id, .TaskDiff = row.MissionDiff, .GoalType = type}.Trigger();
  AddDataToQueue(task.Title(), row.PicName);
}

}  // namespace

// A row holds its variants side by side, targets in MissionNum and rewards in RewardNum, and an
// index counts only if both lists have it: with 3 targets and 2 rewards, SecondDiffIndex 2 gives
// null. This check is what makes the plain indexing in Target and Reward valid.
const DailyTaskElement* DailyTaskProgressData::Row() const {
  const auto& table = GetTable<DailyTaskTable>();
  if (!table.HaveElement(dailyTaskId)) return nullptr;
  const DailyTaskElement* row = table.GetElement(dailyTaskId);
  const size_t variants = std::min(row->MissionNum.size(), row->RewardNum.size());
  return SecondDiffIndex >= 0 && std::cmp_less(SecondDiffIndex, variants) ? row : nullptr;
}

int DailyTaskProgressData::Target() const { return Row()->MissionNum[SecondDiffIndex]; }

int DailyTaskProgressData::Reward() const { return Row()->RewardNum[SecondDiffIndex]; }

std::string DailyTaskProgressData::Title() const {
  return Strings::Replace(Row()->Description, "{0}", std::to_string(Target()));
}

const AchievementElement* AchievementProgressData::Row() const {
  const auto& table = GetTable<AchievementTable>();
  return table.HaveElement(achievementId) ? table.GetElement(achievementId) : nullptr;
}

void StatisticsData::UpdateAchievementData(AchievementType type, int num) {
  UpdateTaskProgress(type, num);
  UpdateAchievementProgress(type, num);
  UpdateTaskWeightData(type, num);
  Save();
}

// One call moves only the first unfinished task of the type, and what goes beyond the target is
// dropped, not passed to the next task: Progress 8, num 5 and a target of 10 end at 10.
bool StatisticsData::UpdateTaskProgress(AchievementType type, int num) {
  const auto task = std::ranges::find_if(DailyTaskDataList, [type](const DailyTaskProgressData& entry) {
    return !entry.isComplete && entry.Row() && Counts(*entry.Row(), type);
  });
  if (task == DailyTaskDataList.end()) return false;

  task->Progress = std::min(task->Progress + num, task->Target());
  if (task->Progress < task->Target()) return false;
  // Set before the announcement, so that progress applied by a listener passes over this task
  // instead of completing it twice. `task` may point into a replaced list once AnnounceTask
  // returns, so nothing may use it after that.
  task->isComplete = true;
  AnnounceTask(*task, type);
  return true;
}

bool StatisticsData::UpdateAchievementProgress(AchievementType type, int num) {
  const int key = static_cast<int>(type);
  const bool isNew = !AchievementDataDic.contains(key);
  if (isNew) {
    // Looked up before operator[] inserts anything, so that a type without a first step leaves no
    // empty chain in the save.
    const int firstStep = AchievementLogic::Instance().GetFirstAchievementByType(type);
    if (firstStep <= 0) return false;
    AchievementDataDic[key].achievementId = firstStep;
  }

  AchievementProgressData& chain = AchievementDataDic[key];
  const AchievementElement* step = chain.Row();
  // LeagueIndex keeps the best value instead of a sum: at 3, a report of 2 changes nothing and a
  // report of 5 makes it 5. A new chain takes its first report whatever the number.
  const bool keepsBest = type == AchievementType::LeagueIndex;
  if (!step || (keepsBest && !isNew && chain.totalNum >= num)) return false;

  chain.totalNum = keepsBest ? num : chain.totalNum + num;
  // The total has already grown by now, so progress made while a completed step waits to be
  // collected is not lost to the next one.
  if (chain.isComplete || chain.isLast || chain.totalNum < step->AchievementNum) return false;
  chain.isComplete = true;
  AddDataToQueue(step->Description, step->PicName);
  return true;
}

void StatisticsData::UpdateTaskWeightData(AchievementType type, int num) {
  const auto rows = GetTable<DailyTaskTable>().Where([type](const auto& row) { return Counts(row, type); });
  // The first row's MissionGroup stands for the whole type, so rows of one type need to share a
  // group.
  if (rows.empty()) return;
  for (TaskWeight& weight : weights) {
    if (weight.taskGroup == rows.front()->MissionGroup) weight.currentNum += num;
  }
}
