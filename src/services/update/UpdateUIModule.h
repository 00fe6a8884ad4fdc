#pragma once

#include "ui/ScreenModule.h"

// TODO(update)
class UpdateUIModule : public ScreenModule<UIPanel> {
 public:
  UpdateUIModule() : ScreenModule("UI/UpdateUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
