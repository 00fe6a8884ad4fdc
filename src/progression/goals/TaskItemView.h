#pragma once

#include "progression/goals/GoalItemView.h"
#include "progression/goals/StatisticsData.h"
#include "services/settings/OpenSettingOption.h"

// The row of one daily task.
class TaskItemView : public GoalItemView {
 public:
  // `option` tells where the screen was opened from.
  void InitViewData(const DailyTaskProgressData& data, const OpenSettingOption& option);

 private:
  void ClickGoBtn() override;
  void GoToTask() const;
  void Collect();

  DailyTaskProgressData progressData;
  OpenSettingOption _settingOption;
};
