#pragma once

#include "ui/ScreenModule.h"

// TODO(pass)
class BPGoldenShowRewardUIModule : public ScreenModule<UIPanel> {
 public:
  BPGoldenShowRewardUIModule() : ScreenModule("UI/BPGoldenShowRewardUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
