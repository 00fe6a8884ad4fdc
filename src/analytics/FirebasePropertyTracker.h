#pragma once

#include "analytics/Tracker.h"

// Keeps the player's counters and flags current in the app analytics service.
class FirebasePropertyTracker : public Tracker {
 public:
  void Init();
};
