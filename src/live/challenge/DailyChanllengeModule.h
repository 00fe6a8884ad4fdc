#pragma once

#include "ui/ScreenModule.h"

// TODO(challenge)
class DailyChanllengeModule : public ScreenModule<UIPanel> {
 public:
  DailyChanllengeModule() : ScreenModule("UI/DCCalendar") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
