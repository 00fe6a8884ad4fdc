#pragma once

#include "ui/ScreenModule.h"

// TODO(settings)
class NewSettingModule : public ScreenModule<UIPanel> {
 public:
  NewSettingModule() : ScreenModule("UI/NewSetting") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  void InitGuide() {}  // TODO(settings)
};
