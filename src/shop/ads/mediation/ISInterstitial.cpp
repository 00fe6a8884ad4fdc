/*
 * Keeps one mediation interstitial ready: Init subscribes and loads, and Show plays it and
 * schedules the next load. The coroutines set status_ and call the service, and OnNotice moves it
 * on when the service answers.
 */
#include "shop/ads/mediation/ISInterstitial.h"

#include "platform/IAdMediation.h"
#include "shop/ads/AdMng.h"

using platform::AdEvent;
using platform::IAdMediation;

namespace Corvane::Ad {

void ISInterstitial::Init() {
  platform::Get<IAdMediation>().InterstitialEvents.AddListener(this, &ISInterstitial::OnNotice);
  Load(0).Detach();
}

Task<> ISInterstitial::Load(double delay) {
  co_await WaitSeconds(delay);
  // Checked after the delay, since the state may have changed during the wait.
  if (!CanLoad()) co_return;
  Log::Info("ISInterstitial:Load");
  status_ = Status::Loading;
  platform::Get<IAdMediation>().LoadInterstitial();
}

Task<bool> ISInterstitial::Show() {
  constexpr double ReloadDelay = 1;
  Log::Info("ISInterstitial:Show");
  const bool wasShown = co_await InnerShow();
  // Runs even when nothing was shown, so a Show after a failed load also leads to a new attempt
  // one second later.
  Load(ReloadDelay).Detach();
  co_return wasShown;
}

Task<bool> ISInterstitial::InnerShow() {
  if (!IsLoaded()) co_return false;
  AdMng::PauseAudio();
  status_ = Status::Showing;
  hasFailedToShow_ = false;
  platform::Get<IAdMediation>().ShowInterstitial();
  co_await WaitUntil([this] { return status_ != Status::Showing; });
  AdMng::ResumeAudio();
  co_return !hasFailedToShow_;
}

void ISInterstitial::OnNotice(const platform::AdNotice& notice) {
  Log::Info("ISInterstitial:onAd{}Event {}", notice.EventName(), notice.ToString());
  switch (notice.event) {
    case AdEvent::Loaded:
      status_ = Status::Loaded;
      AdNetwork = notice.adNetwork;
      Revenue = notice.revenue;
      return;
    // Marks the failure before falling through to None, which ends the wait in InnerShow.
    case AdEvent::ShowFailed: hasFailedToShow_ = true; [[fallthrough]];
    case AdEvent::LoadFailed:
    case AdEvent::Closed: status_ = Status::None; return;
    default: return;
  }
}

}  // namespace Corvane::Ad
