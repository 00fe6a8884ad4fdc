#pragma once

#include "play/Logic.h"

// Keeps the statistics of the level in play.
class LevelStatLogic : public Logic<LevelStatLogic> {
 public:
  void Init() {}  // TODO(levels)
};
