#pragma once

#include "play/Logic.h"

// The rules of the battle pass's seasons.
class BattlePassLogic : public Logic<BattlePassLogic> {
 public:
  void Init() {}  // TODO(pass)
};
