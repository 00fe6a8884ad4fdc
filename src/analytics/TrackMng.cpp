#include "analytics/TrackMng.h"

#include "analytics/AppsFlyerTracker.h"
#include "analytics/FBTracker.h"
#include "analytics/FirebaseCrashlyticsTracker.h"
#include "analytics/FirebasePropertyTracker.h"
#include "analytics/FirebaseTracker.h"
#include "analytics/TAEventTracker.h"
#include "analytics/TAHelp.h"
#include "analytics/TAPropertyTracker.h"
#include "analytics/UpltvTracker.h"

// In the order in which they hear each event.
struct TrackMng::Trackers {
  std::tuple<FirebaseTracker, FirebasePropertyTracker, FirebaseCrashlyticsTracker, FBTracker, UpltvTracker,
             TAPropertyTracker, TAEventTracker, AppsFlyerTracker>
      all;
};

TrackMng::TrackMng() : trackers_(std::make_unique<Trackers>()) {}
TrackMng::~TrackMng() = default;

TrackMng& TrackMng::Instance() {
  static TrackMng instance;
  return instance;
}

void TrackMng::Init() {
  TAHelp::FetchCountryCode().Detach();
  std::apply([](auto&... tracker) { (tracker.Init(), ...); }, trackers_->all);
}
