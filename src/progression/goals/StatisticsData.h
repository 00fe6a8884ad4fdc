#pragma once

#include "data/save/Storage.h"
#include "progression/goals/AchievementType.h"

struct AchievementElement;
struct DailyTaskElement;

struct DailyTaskProgressData {
  int Progress = 0;
  int dailyTaskId = 0;
  int SecondDiffIndex = 0;  // Picks the row's target and reward.
  bool isComplete = false;
  bool isGetRewards = false;
  MEMBERS(DailyTaskProgressData, Progress, dailyTaskId, SecondDiffIndex, isComplete, isGetRewards);

  // Null when the table no longer has the row or the variant; such a task is skipped everywhere.
  const DailyTaskElement* Row() const;
  bool IsClaimable() const { return isComplete && !isGetRewards && Row(); }
  // These need the row.
  int Target() const;
  int Reward() const;
  std::string Title() const;
};

// One chain of achievements.
struct AchievementProgressData {
  int totalNum = 0;       // Runs on from step to step.
  int achievementId = 0;  // The current step.
  bool isComplete = false;
  bool isGetRewards = false;
  bool isLast = false;  // The chain is finished.
  MEMBERS(AchievementProgressData, totalNum, achievementId, isComplete, isGetRewards, isLast);

  // Null when the table no longer has the step; such a chain is skipped everywhere.
  const AchievementElement* Row() const;
  bool IsClaimable() const { return isComplete && !isGetRewards && Row(); }
};

// What a task group has gained since the last daily draw.
struct TaskWeight {
  int taskGroup = 0;
  int targetNum = 0;
  int currentNum = 0;
  MEMBERS(TaskWeight, taskGroup, targetNum, currentNum);
};

// The player's daily tasks and achievements.
class StatisticsData : public MainRecord<StatisticsData> {
 public:
  DateTime NowDay;                                            // The day of the daily list.
  std::vector<DailyTaskProgressData> DailyTaskDataList;       // Sorted by id.
  std::map<int, AchievementProgressData> AchievementDataDic;  // By the number of its AchievementType.
  std::vector<int> lastTaskId;
  std::vector<TaskWeight> weights;
  MEMBERS(StatisticsData, NowDay, DailyTaskDataList, AchievementDataDic, lastTaskId, weights);

  // Applies progress to the task, the chain and the weights of that type, and saves.
  void UpdateAchievementData(AchievementType type, int num);
  // Moves with every word; a power cut may take the last steps back, as it may a board, and never tears it.
  Files::Durability SaveDurability() const override { return Files::Durability::Cached; }

 private:
  // These two answer whether the goal became complete.
  bool UpdateTaskProgress(AchievementType type, int num);
  bool UpdateAchievementProgress(AchievementType type, int num);
  void UpdateTaskWeightData(AchievementType type, int num);
};
