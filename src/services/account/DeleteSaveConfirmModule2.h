#pragma once

#include "ui/ScreenModule.h"

// TODO(account)
class DeleteSaveConfirmModule2 : public ScreenModule<UIPanel> {
 public:
  DeleteSaveConfirmModule2() : ScreenModule("UI/DeleteSaveConfirmUI2") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
