#pragma once

#include "analytics/AppsFlyerTracker.h"
#include "analytics/FBTracker.h"
#include "analytics/FirebaseCrashlyticsTracker.h"
#include "analytics/FirebasePropertyTracker.h"
#include "analytics/FirebaseTracker.h"
#include "analytics/TAEventTracker.h"
#include "analytics/TAPropertyTracker.h"
#include "analytics/UpltvTracker.h"

// Owns the eight trackers, which outlive the restart in place with all that they remember.
class TrackMng {
 public:
  static TrackMng& Instance();
  // At every start-up.
  void Init();

  FirebaseTracker firebaseTracker;
  FirebasePropertyTracker firebasePropertyTracker;
  FirebaseCrashlyticsTracker firebaseCrashlyticsTracker;
  FBTracker fbTracker;
  AppsFlyerTracker appsFlyerTracker;
  UpltvTracker upltvTracker;
  TAPropertyTracker taPropertyTracker;
  TAEventTracker taEventTracker;

 private:
  TrackMng() = default;
};
