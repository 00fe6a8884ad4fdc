#pragma once

#include "play/Logic.h"

// The rules of daily tasks and achievements.
class AchievementLogic : public Logic<AchievementLogic> {
 public:
  void Init() {}                                // TODO(goals)
  void GenOneTask() {}                          // TODO(goals)
  void CheckStatus() {}                         // TODO(goals)
  int UnGetRewardByTask() { return 0; }         // TODO(goals)
  int UnGetRewardByAchievement() { return 0; }  // TODO(goals)
};
