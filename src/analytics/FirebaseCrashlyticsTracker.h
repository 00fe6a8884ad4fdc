#pragma once

#include "analytics/Tracker.h"
#include "track/AppEvents.h"

// Tells the crash reporter which tables, screen and level are in use.
class FirebaseCrashlyticsTracker : public Tracker {
 public:
  void Init();

 private:
  void RegisterEvents();
  void OnAppOpen();
  void OnScreen(const ScreenTrackEvent& e);
  void OnLevelStart();
  void OnLevelFinish();
  void OnLevelQuit();
};
