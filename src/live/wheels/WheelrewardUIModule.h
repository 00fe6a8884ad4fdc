#pragma once

#include "ui/ScreenModule.h"

// TODO(wheels)
class WheelrewardUIModule : public ScreenModule<UIPanel> {
 public:
  WheelrewardUIModule() : ScreenModule("UI/WheelrewardUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
