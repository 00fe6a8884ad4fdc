#pragma once

#include "progression/goals/GoalItemView.h"
#include "progression/goals/StatisticsData.h"

// The row of one chain of achievements, showing its current step.
class AchievementItemView : public GoalItemView {
 public:
  void InitViewData(AchievementType type);

 private:
  void ClickGoBtn() override;

  AchievementType achievementType{};
  AchievementProgressData progressData;
};
