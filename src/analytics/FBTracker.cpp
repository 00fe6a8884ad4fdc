#include "analytics/FBTracker.h"

#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "platform/ISocialEvents.h"
#include "track/AppEvents.h"
#include "track/LevelEvents.h"
#include "track/LiveEvents.h"

namespace {

platform::ISocialEvents& Service() { return platform::Get<platform::ISocialEvents>(); }

void LogAppOpen() {
  if (Service().IsInitialized()) Service().ActivateApp();
}

// A launch that came before the service was ready is made up for here.
void InitFB() {
  Service().Init([] {
    if (!Service().IsInitialized()) return Log::Error("Failed to Initialize the Facebook SDK");
    Util2::CheckFBAppId(Service().AppId());
    LogAppOpen();
  });
}

void LogAchieveLevelEvent() {
  Service().LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", PlayerData::Get().Level}});
}

void LogSpendCreditsEvent(const std::string& contentId, const std::string& contentType, int coins) {
  Service().LogAppEvent("fb_mobile_spent_credits", static_cast<float>(coins),
                        {{"fb_content_id", contentId}, {"fb_content_type", contentType}});
}

}  // namespace

void FBTracker::Init() {
  InitFB();
  On<AppOpenTrackEvent>(LogAppOpen);
  On<EnterForegroundTrackEvent>(LogAppOpen);
  On<LevelUpTrackEvent>(LogAchieveLevelEvent);
  OnHints([](const HintUse& hint) { LogSpendCreditsEvent(hint.Name(), Mode(), hint.ListedCost()); });
  On<DCPlayExpireEvent>([](const DCPlayExpireEvent& day) {
    LogSpendCreditsEvent("dcPlayExpire", day.YmdDate, TrackHelper::GetDCPlayExpireCash());
  });
}
