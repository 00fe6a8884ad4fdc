#pragma once

#include "ui/ScreenModule.h"

// TODO(settings)
class PausedModule : public ScreenModule<UIPanel> {
 public:
  PausedModule() : ScreenModule("UI/PausedUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
