/*
 * Turns the service's rewarded-video notices into one awaited answer. Show raises isShowing and
 * waits; OnNotice, subscribed in Init, lowers it again, so Init has to run before the first Show.
 */
#include "shop/ads/mediation/ISRewarded.h"

#include "platform/IAdMediation.h"
#include "shop/ads/AdMng.h"

using platform::AdEvent;
using platform::IAdMediation;

namespace Corvane::Ad {

void ISRewarded::Init() {
  platform::Get<IAdMediation>().RewardedEvents.AddListener(this, &ISRewarded::OnNotice);
}

bool ISRewarded::IsLoaded() { return platform::Get<IAdMediation>().IsRewardedVideoAvailable(); }

Task<bool> ISRewarded::Show() {
  Log::Info("ISRewarded:Show");
  // A second request must not share the reward of the first.
  if (isShowing || !IsLoaded()) co_return false;
  AdMng::PauseAudio();
  isShowing = true;
  // Cleared before the video starts, so a reward from an earlier showing cannot answer for this
  // one.
  isEarned = false;
  platform::Get<IAdMediation>().ShowRewardedVideo();
  co_await WaitUntil([this] { return !isShowing; });
  AdMng::ResumeAudio();
  co_return isEarned;
}

void ISRewarded::OnNotice(const platform::AdNotice& notice) {
  Log::Info("ISRewarded:onAd{}Event {}", notice.EventName(), notice.ToString());
  // A failed showing counts as an end too, or Show would go on waiting with the audio paused.
  if (notice.event == AdEvent::Closed || notice.event == AdEvent::ShowFailed) isShowing = false;
  if (notice.event == AdEvent::Rewarded) isEarned = true;
  if (notice.event == AdEvent::Available) {
    AdNetwork = notice.adNetwork;
    Revenue = notice.revenue;
  }
}

}  // namespace Corvane::Ad
