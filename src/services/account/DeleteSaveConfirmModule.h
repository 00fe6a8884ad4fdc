#pragma once

#include "ui/ScreenModule.h"

// TODO(account)
class DeleteSaveConfirmModule : public ScreenModule<UIPanel> {
 public:
  DeleteSaveConfirmModule() : ScreenModule("UI/DeleteSaveConfirmUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
