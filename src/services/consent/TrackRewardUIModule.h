#pragma once

#include "services/consent/TrackingRewardView.h"
#include "ui/CashWidget.h"
#include "ui/ScreenModule.h"

class TrackRewardUI : public TrackingRewardView {
 public:
  WIDGET(CashWidget, cashWidget);
};

// Pays the reward for allowing tracking.
class TrackRewardUIModule : public ScreenModule<TrackRewardUI> {
 public:
  TrackRewardUIModule() : ScreenModule("UI/TrackRewardUI", {.playsOpenSound = false}) {}

  // Runs only when the reward was paid.
  Action okAction;

 private:
  void OnOpen() override;
  Task<> Collect();
  Task<> FlyCoins(Ref<RewardIconItem> item, int cashBefore);
};
