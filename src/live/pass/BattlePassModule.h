#pragma once

#include "ui/ScreenModule.h"

// TODO(pass)
class BattlePassModule : public ScreenModule<UIPanel> {
 public:
  BattlePassModule() : ScreenModule("UI/BattlePass") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
