#pragma once

#include "ui/ScreenModule.h"

// TODO(wheels)
class LuckSpinRewardGetUIModule : public ScreenModule<UIPanel> {
 public:
  LuckSpinRewardGetUIModule() : ScreenModule("UI/LuckSpinRewardGetUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
