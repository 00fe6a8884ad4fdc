#pragma once

#include "ui/ScreenModule.h"

// TODO(consent)
class TrackRewardUIModule : public ScreenModule<UIPanel> {
 public:
  TrackRewardUIModule() : ScreenModule("UI/TrackRewardUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
