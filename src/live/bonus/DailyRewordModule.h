#pragma once

#include "ui/ScreenModule.h"

// TODO(bonus)
class DailyRewordModule : public ScreenModule<UIPanel> {
 public:
  DailyRewordModule() : ScreenModule("UI/DailyReword") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
