#pragma once

#include "analytics/Tracker.h"

// Tells the crash reporter which tables, screen and level are in use.
class FirebaseCrashlyticsTracker : public Tracker {
 public:
  void Init();
};
