#pragma once

#include "ui/ScreenModule.h"

// TODO(cards)
class CardGroupEffectUIModule : public ScreenModule<UIPanel> {
 public:
  CardGroupEffectUIModule() : ScreenModule("UI/CardGroupEffectUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
