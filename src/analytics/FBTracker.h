#pragma once

#include "analytics/Tracker.h"

// Reports activations, levels and spending to the social network.
class FBTracker : public Tracker {
 public:
  void Init();
};
