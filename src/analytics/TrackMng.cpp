#include "analytics/TrackMng.h"

#include "analytics/TAHelp.h"

TrackMng& TrackMng::Instance() {
  static TrackMng instance;
  return instance;
}

// In the order in which they hear each event.
void TrackMng::Init() {
  TAHelp::FetchCountryCode().Detach();
  firebaseTracker.Init();
  firebasePropertyTracker.Init();
  firebaseCrashlyticsTracker.Init();
  fbTracker.Init();
  upltvTracker.Init();
  taPropertyTracker.Init();
  taEventTracker.Init();
  appsFlyerTracker.Init();
}
