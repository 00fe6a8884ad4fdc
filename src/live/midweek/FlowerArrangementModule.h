#pragma once

#include "ui/ScreenModule.h"

// TODO(midweek)
class FlowerArrangementModule : public ScreenModule<UIPanel> {
 public:
  FlowerArrangementModule() : ScreenModule("UI/FlowerArrangement") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
