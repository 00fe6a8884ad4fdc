/*
 * Passes app activations, reached levels and spent coins on to the social network's event service.
 * Init starts the service and subscribes at once, without waiting for the service to be ready.
 * Activations are dropped until it is, and the start-up callback then sends one.
 */
#include "analytics/FBTracker.h"

#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "platform/ISocialEvents.h"
#include "track/AppEvents.h"

namespace {

platform::ISocialEvents& Service() { return platform::Get<platform::ISocialEvents>(); }

}  // namespace

void FBTracker::Init() {
  InitFB();
  RegisterEvents();
}

// A launch that came before the service was ready is made up for here.
void FBTracker::InitFB() {
  Service().Init([] {
    // A failed start is logged and leaves the handlers subscribed; LogAppOpen then goes on doing
    // nothing.
    if (!Service().IsInitialized()) return Log::Error("Failed to Initialize the Facebook SDK");
    Util2::CheckFBAppId(Service().AppId());
    LogAppOpen();
  });
}

void FBTracker::RegisterEvents() {
  On<AppOpenTrackEvent>(&FBTracker::OnAppOpen);
  // A return to the foreground counts as an activation, just like a launch.
  On<EnterForegroundTrackEvent>(&FBTracker::OnAppOpen);
  On<LevelUpTrackEvent>(&FBTracker::OnLevelUp);
  On(&FBTracker::OnHint);
  On(&FBTracker::OnSuperHint);
  On(&FBTracker::OnDCPlayExpire);
}

void FBTracker::OnAppOpen() { LogAppOpen(); }
void FBTracker::OnLevelUp() { LogAchieveLevelEvent(PlayerData::Get().Level); }

void FBTracker::OnHint(const HintTrackEvent& e) {
  LogSpendCreditsEvent("hint", Mode(), HintUseOf(e).ListedCost());
}

void FBTracker::OnSuperHint(const SuperHintTrackEvent& e) {
  LogSpendCreditsEvent("superHint", Mode(), HintUseOf(e).ListedCost());
}

void FBTracker::OnDCPlayExpire(const DCPlayExpireEvent& e) {
  // The content type holds the puzzle's date here, where the hints put the mode.
  LogSpendCreditsEvent("dcPlayExpire", e.YmdDate, TrackHelper::GetDCPlayExpireCash());
}

void FBTracker::LogAppOpen() {
  if (Service().IsInitialized()) Service().ActivateApp();
}

void FBTracker::LogAchieveLevelEvent(int level) {
  // A level has no amount to add up, so the value stays empty and the level travels as a
  // parameter.
  Service().LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", level}});
}

void FBTracker::LogSpendCreditsEvent(const std::string& contentId, const std::string& contentType,
                                     int coins) {
  Service().LogAppEvent("fb_mobile_spent_credits", static_cast<float>(coins),
                        {{"fb_content_id", contentId}, {"fb_content_type", contentType}});
}
