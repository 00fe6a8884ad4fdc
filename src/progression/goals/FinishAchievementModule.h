#pragma once

#include "ui/ScreenModule.h"

// TODO(goals)
class FinishAchievementModule : public ScreenModule<UIPanel> {
 public:
  FinishAchievementModule() : ScreenModule("UI/FinishAchievement") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
