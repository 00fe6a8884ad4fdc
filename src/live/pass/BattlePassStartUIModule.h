#pragma once

#include "ui/ScreenModule.h"

// TODO(pass)
class BattlePassStartUIModule : public ScreenModule<UIPanel> {
 public:
  BattlePassStartUIModule() : ScreenModule("UI/BattlePassStartUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
