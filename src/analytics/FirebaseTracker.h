#pragma once

#include "analytics/Tracker.h"

// Reports screens, levels, the economy and the player's moves to the app analytics service.
class FirebaseTracker : public Tracker {
 public:
  void Init();

 private:
  void RegisterProgress();
  void RegisterEconomy();
  void RegisterMoves();
  void RegisterServices();
};
