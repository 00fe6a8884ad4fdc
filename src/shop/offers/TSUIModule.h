#pragma once

#include "ui/ScreenModule.h"

// TODO(offers)
class TSUIModule : public ScreenModule<UIPanel> {
 public:
  TSUIModule() : ScreenModule("UI/TSUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
