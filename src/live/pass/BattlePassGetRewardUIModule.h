#pragma once

#include "ui/ScreenModule.h"

// TODO(pass)
class BattlePassGetRewardUIModule : public ScreenModule<UIPanel> {
 public:
  BattlePassGetRewardUIModule() : ScreenModule("UI/BattlePassGetRewardUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
