#pragma once

#include "ui/ScreenModule.h"

struct LuckySpinElement;
struct WeekendLotteryElement;

class LuckSpinRewardGetUIView : public UIPanel {
 public:
  WIDGET(Button, Close);
  WIDGET(Button, WatchBtn);
  WIDGET(Text, ShowCash);
  WIDGET_AT(Animator, ShowCashAni, "ShowCash");
  WIDGET(Text, Cashdoubletext);
  WIDGET(Image, GoldImage);
  WIDGET(Text, CashText);
};

// The coins of a spin, which a video multiplies. Open it, then fill it in one of two ways.
class LuckSpinRewardGetUIModule : public ScreenModule<LuckSpinRewardGetUIView> {
 public:
  LuckSpinRewardGetUIModule() : ScreenModule("UI/LuckSpinRewardGetUI") {}

  // Grants the coins.
  void InitUI(const LuckySpinElement& row);
  // For a prize of the race's wheel, which has granted it already.
  void InitWeekendTicketUI(const WeekendLotteryElement& row);

 private:
  void Show(int amount, int times);
  void SetCanCtrl(bool isOn);
  Task<> Collect();
  Task<> Multiply();

  // To fly to the counter.
  int coins_ = 0;
  int times_ = 1;
  bool IsCanCtrl = false;
  bool isWeekendTicket_ = false;
};
