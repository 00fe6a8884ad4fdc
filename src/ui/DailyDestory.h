/*
 * Puts a timer on a node, or restarts the one it has, to destroy that node later.
 */
#pragma once

#include "core/Prelude.h"

// Destroys its node after a wait.
class DailyDestory : public Script {
 public:
  static void After(const NodeRef& node, float seconds) {
    const Ref<DailyDestory> timer = node->GetOrAdd<DailyDestory>();
    timer->waitime = seconds;
    timer->StartWait();
  }

  void StartWait() {
    Tweens::Call(this, waitime, [this] { OwnNode().Destroy(); });
  }

  float waitime = 0;
};
