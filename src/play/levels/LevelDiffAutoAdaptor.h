#pragma once

#include "play/Logic.h"

// Fits the levels' difficulty to the player.
class LevelDiffAutoAdaptor : public Logic<LevelDiffAutoAdaptor> {
 public:
  void Init() {}                            // TODO(levels)
  int GetDiffIdx(bool) const { return 0; }  // TODO(levels)
};
