#pragma once

#include "track/AdEvents.h"
#include "ui/ScreenModule.h"

// TODO(ads)
class RewodVideoModule : public ScreenModule<UIPanel> {
 public:
  RewodVideoModule() : ScreenModule("UI/RewardedVideoUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  RewardedAdFrom From{};  // TODO(ads)
};
