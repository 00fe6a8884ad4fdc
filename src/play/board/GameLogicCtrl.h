#pragma once

#include "ui/ScreenModule.h"

// TODO(board)
class GameLogicCtrl : public ScreenModule<UIPanel> {
 public:
  GameLogicCtrl() : ScreenModule("UI/GameLogicCtrlPanel") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
