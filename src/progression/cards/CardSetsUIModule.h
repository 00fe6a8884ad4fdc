#pragma once

#include "ui/ScreenModule.h"

// TODO(cards)
class CardSetsUIModule : public ScreenModule<UIPanel> {
 public:
  CardSetsUIModule() : ScreenModule("UI/CardSetsUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
