#pragma once

#include "core/Prelude.h"

// The butterfly's own script has nothing to do: its cell and the board move it.
class Butterfly : public Script {
 public:
  void MoveToNextSlot() {}
  void MoveToBar() {}
};
