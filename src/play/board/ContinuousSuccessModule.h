#pragma once

#include "ui/ScreenModule.h"

// TODO(board)
class ContinuousSuccessModule : public ScreenModule<UIPanel> {
 public:
  ContinuousSuccessModule() : ScreenModule("UI/ContinuousSuccess") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
