#pragma once

#include "ui/ScreenModule.h"

// TODO(update)
class UpdateRewardsUIModule : public ScreenModule<UIPanel> {
 public:
  UpdateRewardsUIModule() : ScreenModule("UI/UpdateRewardsUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
