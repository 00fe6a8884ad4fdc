#include "progression/goals/StatisticsData.h"

void StatisticsData::UpdateAchievementData(AchievementType, int) {}  // TODO(goals)
