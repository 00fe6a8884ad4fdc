#pragma once

#include "ui/ScreenModule.h"

// TODO(cards)
class ShowCardGroupEffectModule : public ScreenModule<UIPanel> {
 public:
  ShowCardGroupEffectModule() : ScreenModule("UI/ShowCardGroupEffect") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
