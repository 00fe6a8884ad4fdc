#pragma once

#include "ui/ScreenModule.h"

// TODO(chapters)
class ChooseCopyMoDule : public ScreenModule<UIPanel> {
 public:
  ChooseCopyMoDule() : ScreenModule("UI/ChooseCopyUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  void RefreshAllItem() {}  // TODO(chapters)
};
