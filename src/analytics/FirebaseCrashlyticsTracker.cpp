/*
 * Keeps a few custom keys of the crash reporter in step with the game, so that a crash can be
 * placed by table group, screen and level. Events overwrite the keys as play goes on.
 */
#include "analytics/FirebaseCrashlyticsTracker.h"

#include "analytics/FirebaseSDK.h"
#include "core/GameConfig.h"

namespace {

void Set(TrackProperty key) { FirebaseSDK::Instance().Crashlytics.SetCustomKey(std::move(key)); }

void SetLevel(int level, const std::string& digest) {
  Set({"Level", level});
  Set({"LevelMd5", digest});
}

}  // namespace

void FirebaseCrashlyticsTracker::Init() {
  // FirebaseSDK does not start in this edition, so there is nothing to subscribe for.
  if (IsAmazon()) return;
  RegisterEvents();
}

void FirebaseCrashlyticsTracker::RegisterEvents() {
  On<AppOpenTrackEvent>(&FirebaseCrashlyticsTracker::OnAppOpen);
  On(&FirebaseCrashlyticsTracker::OnScreen);
  On<LevelStartTrackEvent>(&FirebaseCrashlyticsTracker::OnLevelStart);
  On<LevelFinishTrackEvent>(&FirebaseCrashlyticsTracker::OnLevelFinish);
  On<LevelQuitTrackEvent>(&FirebaseCrashlyticsTracker::OnLevelQuit);
}

void FirebaseCrashlyticsTracker::OnAppOpen() { Set({"TableGroup", GameConfig::TableGroup()}); }

void FirebaseCrashlyticsTracker::OnScreen(const ScreenTrackEvent& e) {
  Set({"ScreenName", TrackHelper::ChangeUI2ScreenName(e.Name)});
}

void FirebaseCrashlyticsTracker::OnLevelStart() {
  SetLevel(TrackHelper::GetRunningPuzzleLevel(), TrackHelper::GetRunningPuzzleMd5());
}

// Level 0 with an empty digest means that no level is running; otherwise a later crash would be
// put down to the finished one.
void FirebaseCrashlyticsTracker::OnLevelFinish() { SetLevel(0, ""); }
void FirebaseCrashlyticsTracker::OnLevelQuit() { SetLevel(0, ""); }
