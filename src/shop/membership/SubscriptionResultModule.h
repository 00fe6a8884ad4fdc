#pragma once

#include "ui/ScreenModule.h"

class SubscriptionResultUIView : public UIPanel {
 public:
  WIDGET(Node, Success);
  WIDGET(Node, Failure);
  WIDGET(Node, LightPanel);
  WIDGET(Text, CashNum);
  WIDGET(Text, RemindNum);
  WIDGET(Text, FireNum);
  WIDGET(Button, Collect);
  WIDGET(Button, Reactivate);
  WIDGET(Button, CloseBtn);
};

// Welcomes a new member, or tells that the membership has expired. Either shows the first gift: paid with the
// purchase, or here if it is still owed.
class SubscriptionResultModule : public ScreenModule<SubscriptionResultUIView> {
 public:
  enum Variant { Expired, Bought };

  SubscriptionResultModule() : ScreenModule("UI/SubscriptionResultUI", {.playsOpenSound = false}) {}

 private:
  void OnOpen() override;
  void ShowFirstGift();
  void Collect();
  void Reactivate();
};
