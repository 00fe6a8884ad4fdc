#pragma once

#include "play/Logic.h"
#include "ui/UIPanel.h"

// Decides where and when ads are shown.
class AdLogic : public Logic<AdLogic> {
  // TODO(ads)
 public:
  void showBanner(const Ref<UIPanel>&) {}             // TODO(ads)
  void hideBanner() {}                                // TODO(ads)
  bool CanWatchRVInGame() { return false; }           // TODO(ads)
  bool CanWatchRV() { return false; }                 // TODO(ads)
  Task<bool> ShowRewarded() { co_return false; }      // TODO(ads)
  Task<bool> ShowInterstitial() { co_return false; }  // TODO(ads)
};
