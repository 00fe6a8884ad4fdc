#pragma once

#include "play/Logic.h"

// Keeps the player's lifetime counters.
class PlayerStatLogic : public Logic<PlayerStatLogic> {
 public:
  void Init() {}  // TODO(levels)
};
