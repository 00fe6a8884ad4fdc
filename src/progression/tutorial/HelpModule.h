#pragma once

#include "ui/ScreenModule.h"

// TODO(tutorial)
class HelpModule : public ScreenModule<UIPanel> {
 public:
  HelpModule() : ScreenModule("UI/HelpUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
