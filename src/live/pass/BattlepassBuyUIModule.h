#pragma once

#include "ui/ScreenModule.h"

// TODO(pass)
class BattlepassBuyUIModule : public ScreenModule<UIPanel> {
 public:
  BattlepassBuyUIModule() : ScreenModule("UI/BattlepassBuyUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
