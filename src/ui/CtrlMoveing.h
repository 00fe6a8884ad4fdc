#pragma once

#include "core/Prelude.h"

// Turns a drag on a pager into one page's step: +1 for a swipe to the left, -1 otherwise.
class CtrlMoveing : public Script {
 public:
  Signal<int> Swiped;

 private:
  void OnBound() override {
    OwnNode().GetOrAdd<PointerArea>()->DragEnded.AddListener(this, [this](const PointerEvent& drag) {
      Swiped.Invoke(drag.position.x < drag.pressPosition.x ? 1 : -1);
    });
  }
};
