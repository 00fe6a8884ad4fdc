#pragma once

#include "ui/ScreenModule.h"

// TODO(account)
class CloudDataSelectUIModule : public ScreenModule<UIPanel> {
 public:
  CloudDataSelectUIModule() : ScreenModule("UI/CloudDataSelectUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
