#pragma once

#include "ui/ScreenModule.h"

// TODO(goals)
class TaskUIModule : public ScreenModule<UIPanel> {
 public:
  TaskUIModule() : ScreenModule("UI/Task") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
