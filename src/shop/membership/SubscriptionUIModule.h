/*
 * Declares the offer's widgets and the module that fills them and drives the shine on VipCard. The
 * product found on opening is kept for Buy, and the timers are members so that closing can cancel
 * them.
 */
#pragma once

#include "ui/HyperlinkText.h"
#include "ui/ScreenModule.h"

struct IapShopElement;

class SubscriptionUIView : public UIPanel {
 public:
  WIDGET(Shine, VipCard);
  WIDGET(Text, DailyGetGold);
  WIDGET(Node, ShowReward);
  WIDGET(Text, FirstCashNum);
  WIDGET(Text, FirstRemindNum);
  WIDGET(Text, FirstFireNum);
  WIDGET(Node, tsMsg);
  WIDGET(Text, FirstShowPrice);
  WIDGET(Text, OldPrice);
  WIDGET(Text, FreeFirstShow);
  WIDGET(Text, FreeOldPrice);
  WIDGET(Text, Price);
  WIDGET(ScrollView, Terms);
  WIDGET(HyperlinkText, ShowMsg);
  WIDGET(Button, BuyBtn);
  WIDGET(Button, CloseBtn);
};

// The offer of the weekly membership.
class SubscriptionUIModule : public ScreenModule<SubscriptionUIView> {
 public:
  SubscriptionUIModule()
      : ScreenModule("UI/SubscriptionUI", {.openClip = "dingyuedonghua", .closeClip = "dingyueguanjbi"}) {}

 private:
  void OnOpen() override;
  // The timer callbacks write to View, so they are stopped as soon as the closing begins.
  void OnClosing() override { StopShining(); }
  void OnClosed() override;

  void ShowPerks();
  void ShowPrices();
  void KeepShining();
  void Shine();
  void StopShining();
  Task<> Buy();

  // Null until OnOpen finds a product; the module points to the row but does not own it.
  const IapShopElement* product_ = nullptr;
  // The first wait, the clock between shines, and the shine itself.
  Ref<DOTimer> showflash, ShowRemindFlashTime, shine_;
};
