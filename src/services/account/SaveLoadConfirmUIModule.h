#pragma once

#include "ui/ScreenModule.h"

// TODO(account)
class SaveLoadConfirmUIModule : public ScreenModule<UIPanel> {
 public:
  SaveLoadConfirmUIModule() : ScreenModule("UI/SaveLoadConfirmUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
