#pragma once

#include "ui/ScreenModule.h"

// TODO(offers)
class LimitedSaleModule : public ScreenModule<UIPanel> {
 public:
  LimitedSaleModule() : ScreenModule("UI/LimitedSaleUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
