#pragma once

#include "play/Logic.h"

// When the tracking prompt is due, and the one reward for allowing it.
class AllowTrackingLogic : public Logic<AllowTrackingLogic> {
 public:
  void Init() {}

  bool isShowWidget() const;
  // Answering true starts the wait until the next prompt.
  bool checkPopAllowTracking();
  bool checkPopAllowTrackingReward() const;
  void setRewardToPlayer();
};
