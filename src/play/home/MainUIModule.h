#pragma once

#include "ui/ScreenModule.h"

// TODO(home)
class MainUIModule : public ScreenModule<UIPanel> {
 public:
  MainUIModule() : ScreenModule("UI/MainUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  void RefreshRedStatus() {}
};
