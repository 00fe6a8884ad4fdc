#pragma once

#include "play/Logic.h"

// The endless levels and chapters after the tables.
class InfinityLogic : public Logic<InfinityLogic> {
 public:
  void Init() {}                                              // TODO(levels)
  int getLevelIdByInfinityLevel(int level) { return level; }  // TODO(levels)
};
