#pragma once

#include "play/Logic.h"

// The tracking prompt and its reward.
class AllowTrackingLogic : public Logic<AllowTrackingLogic> {
 public:
  void Init() {}                                        // TODO(consent)
  bool checkPopAllowTracking() { return false; }        // TODO(consent)
  bool checkPopAllowTrackingReward() { return false; }  // TODO(consent)
};
