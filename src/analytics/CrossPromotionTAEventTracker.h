#pragma once

#include "analytics/Tracker.h"

// Reports the promoted titles that are shown and tapped. It has no switch.
class CrossPromotionTAEventTracker : public Tracker {
 public:
  void Init();
};
