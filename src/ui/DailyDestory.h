#pragma once

#include "core/Prelude.h"

// Destroys its node after a wait.
class DailyDestory : public Script {
 public:
  void StartWait() {
    Tweens::Call(this, waitime, [this] { OwnNode().Destroy(); });
  }

  float waitime = 0;
};
