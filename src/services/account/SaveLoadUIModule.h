#pragma once

#include "ui/ScreenModule.h"

// TODO(account)
class SaveLoadUIModule : public ScreenModule<UIPanel> {
 public:
  SaveLoadUIModule() : ScreenModule("UI/SaveLoadUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
