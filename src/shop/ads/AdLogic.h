#pragma once

#include "play/Logic.h"
#include "track/AdEvents.h"
#include "ui/UIPanel.h"

// Decides where and when ads are shown.
class AdLogic : public Logic<AdLogic> {
 public:
  // True when one was shown.
  Task<bool> ShowInterstitial();
  // True when the reward was earned. The caller asks first whether there is a video, and pays.
  Task<bool> ShowRewarded();

  // Today's allowance of videos is not used up.
  bool CanWatchRV() const;
  // The board shows its video button.
  bool CanWatchRVInGame() const;

  // On level end, promoted titles take the banner's place when there are any.
  void showBanner(const Ref<UIPanel>& ui);
  void hideBanner();

  // The outcome of the last interstitial request, and why it showed nothing.
  bool IsInterstitialShowed = false;
  InterstitialNotShowReason interstitialNotShowReason = InterstitialNotShowReason::None;

 private:
  Task<InterstitialNotShowReason> InnerShowInterstitial();
  bool ProcessBlockAdUIBanner(const Ref<UIPanel>& curUI);

  // Of the last request that passed the gates, in UTC milliseconds by the device's clock.
  int64_t lastShowInterstitialTime = 0;
};
