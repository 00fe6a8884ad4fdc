#pragma once

#include "ui/ScreenModule.h"

// TODO(cards)
class ShowGetTatterModule : public ScreenModule<UIPanel> {
 public:
  ShowGetTatterModule() : ScreenModule("UI/ShowGetTatterUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
