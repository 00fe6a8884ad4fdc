#pragma once

#include "services/consent/TrackingRewardView.h"
#include "ui/ScreenModule.h"

class AllowTrackingUI : public TrackingRewardView {
 public:
  WIDGET(Button, closeBtn);
};

// Explains the system's tracking question before it is asked.
class AllowTrackingUIModule : public ScreenModule<AllowTrackingUI> {
 public:
  AllowTrackingUIModule() : ScreenModule("UI/AllowTrackingUI", {.playsOpenSound = false}) {}

  // Once the system has its answer; and when the player declines to be asked. Both run as closing begins.
  Action okAction, closeAction;

 private:
  void OnOpen() override;
  Task<> Accept();
  void Decline();
};
