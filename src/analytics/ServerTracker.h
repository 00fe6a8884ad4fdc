#pragma once

#include "analytics/Tracker.h"

// Writes log rows to the game server. Start-up does not make one; only a developer's tool does.
class ServerTracker : public Tracker {
 public:
  void Init();
};
