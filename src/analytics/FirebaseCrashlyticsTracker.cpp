#include "analytics/FirebaseCrashlyticsTracker.h"

#include "analytics/FirebaseSDK.h"
#include "core/GameConfig.h"
#include "track/AppEvents.h"
#include "track/LevelEvents.h"

namespace {

void Set(TrackProperty key) { FirebaseSDK::Instance().Crashlytics.SetCustomKey(std::move(key)); }

void SetLevel(int level, const std::string& digest) {
  Set({"Level", level});
  Set({"LevelMd5", digest});
}

}  // namespace

void FirebaseCrashlyticsTracker::Init() {
  if (IsAmazon()) return;
  On<AppOpenTrackEvent>([] { Set({"TableGroup", GameConfig::TableGroup()}); });
  On<ScreenTrackEvent>([](const ScreenTrackEvent& screen) {
    Set({"ScreenName", TrackHelper::ChangeUI2ScreenName(screen.Name)});
  });
  On<LevelStartTrackEvent>(
      [] { SetLevel(TrackHelper::GetRunningPuzzleLevel(), TrackHelper::GetRunningPuzzleMd5()); });
  On<LevelFinishTrackEvent>([] { SetLevel(0, ""); });
  On<LevelQuitTrackEvent>([] { SetLevel(0, ""); });
}
