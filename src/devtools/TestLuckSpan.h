#pragma once

#include "core/Prelude.h"

namespace devtools {

// Cheat keys for cards, hints, the lucky spin and the pass. They work wherever this is placed, debug mode or
// not.
class TestLuckSpan : public Component {
 public:
  // Five timers that share one counter.
  static void test();

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace devtools
