#pragma once

#include "ui/ScreenModule.h"

// TODO(ads)
class RewodVideoModule : public ScreenModule<UIPanel> {
 public:
  RewodVideoModule() : ScreenModule("UI/RewardedVideoUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
