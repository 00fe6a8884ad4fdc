#pragma once

#include "ui/ScreenModule.h"

// TODO(pass)
class BattlePassHelpModule : public ScreenModule<UIPanel> {
 public:
  BattlePassHelpModule() : ScreenModule("UI/BattlePassHelp") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
