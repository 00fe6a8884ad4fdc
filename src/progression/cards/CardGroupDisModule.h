#pragma once

#include "ui/ScreenModule.h"

// TODO(cards)
class CardGroupDisModule : public ScreenModule<UIPanel> {
 public:
  CardGroupDisModule() : ScreenModule("UI/CardGroupDisUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
