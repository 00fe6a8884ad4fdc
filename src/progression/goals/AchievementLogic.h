#pragma once

#include "play/Logic.h"
#include "progression/goals/AchievementType.h"
#include "progression/goals/GoalReward.h"

struct AchievementElement;
struct AchievementProgressData;
struct DailyTaskElement;
struct DailyTaskProgressData;
struct LevelFinishTrackEvent;
struct TaskComboScoreTrackEvent;
struct WeekendActivityFinishTrackEvent;

// The rules of daily tasks and achievements, whose state is in StatisticsData.
// Tasks are answered as copies, since any event may replace the day's list.
class AchievementLogic : public Logic<AchievementLogic> {
 public:
  static constexpr size_t UsualTaskCount = 3;

  void Init();
  // At start-up: a step whose target the table has raised is open again.
  void CheckStatus();

  // ---- Progress ----
  void UpdateAchievement(AchievementType type, int num);
  // False in a replayed level, which counts for no goal of the board.
  bool IsUpdateData() const;
  // Starts the medal chain from the honours already won.
  void SyncLocalMedalNum();

  // ---- Daily tasks ----
  // Draws the list first when it is due.
  std::vector<DailyTaskProgressData> GetDailyTaskList();
  // True once a day: it also moves the record on to today, so the caller must draw.
  bool CanUpdateDailyTask();
  void GenDailyTaskList();
  // The fourth task, for a privilege that has just become active.
  void GenOneTask();
  std::optional<DailyTaskProgressData> GetDailyTaskProgressDataByTaskId(int taskId) const;
  void GetDailyTaskReward(int taskId);
  int UnGetRewardByTask() const;

  // ---- Achievements ----
  const std::vector<AchievementType>& GetAchievementTypeList();
  std::vector<const AchievementElement*> GetAchievementListByType(AchievementType type) const;
  // 0 for a type without steps.
  int GetFirstAchievementByType(AchievementType type) const;
  // Null before the type's first progress.
  AchievementProgressData* GetAchievementProgressByType(AchievementType type) const;
  bool IsLastAchievement(int achievementId) const;
  // Moves a chain to its next step.
  void UpdateAchievementData(AchievementType type);
  void GetAchievementReward(AchievementType type);
  int UnGetRewardByAchievement() const;

  // What the badges of the goals buttons show.
  int UnclaimedCount() const { return UnGetRewardByTask() + UnGetRewardByAchievement(); }

 private:
  using Tasks = std::vector<DailyTaskProgressData>;

  void RegisterEvents();
  void UpdateFromBoard(AchievementType type);
  void OnComboScore(const TaskComboScoreTrackEvent& event);
  void OnRaceFinish(const WeekendActivityFinishTrackEvent& event);
  void OnLevelFinish(const LevelFinishTrackEvent& event);

  Tasks DrawTasks();
  int WeightOfGroup(int group) const;
  static std::vector<int> InitTaskWeight();
  static void SaveLastTaskId();

  const AchievementElement* StepAfter(const AchievementElement& step) const;
  static void AddRewardNumByType(GoalReward type, int num);

  std::vector<AchievementType> achievementTypeList;
  // The task groups that fell short of their weight targets before the last draw.
  std::vector<int> unDoneList;
};
