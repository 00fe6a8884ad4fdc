#pragma once

#include "ui/ScreenModule.h"

// TODO(cards)
class GetCardUIModule : public ScreenModule<UIPanel> {
 public:
  GetCardUIModule() : ScreenModule("UI/GetCardUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
