#pragma once

#include "core/Prelude.h"

// On the chest's animator: its clip raises PlayGetReward as the lid comes off.
class PlayAniAction : public Script {
 public:
  void PlayGetReward();

 private:
  void OnBound() override;
};
