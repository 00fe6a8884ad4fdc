#pragma once

#include "live/race/TicketTip.h"
#include "live/wheels/WeekendLottery.h"
#include "live/wheels/Wheel.h"
#include "ui/ScreenModule.h"

class WeekendTicketView : public UIPanel {
 public:
  WIDGET_AT(Wheel, wheel, "Wheel");
  WIDGET(Button, Close);
  WIDGET(Image, GoldImage);
  WIDGET(Text, CashText);

  WIDGET(Button, TapStop);
  WIDGET(Text, TapBtnText);
  WIDGET(Node, TicketImage);
  WIDGET(Image, WatchVideoImage);
  WIDGET(Text, ShowLastCanWatchNum);

  WIDGET(Text, TicketNum);
  WIDGET(Button, AddTickeyBtn);
  WIDGET(Button, TicketHelpBtn);
  WIDGET(TicketTip, ShowTicketHelpMsg);

  WIDGET(Node, MoveOverEffect);
  WIDGET(Node, BlackImage);
  WIDGET(Node, RewardPanel);
  WIDGET(Image, Icon);
  WIDGET(Text, ShowDis);
  WIDGET(Button, CollectBtn);
  WIDGET(Button, WatchToGetBtn);
  WIDGET(Text, WatchXNum);
};

// The race's wheel. A prize is granted as its spin starts; all the rest only shows it.
class WeekendTicketModule : public ScreenModule<WeekendTicketView> {
 public:
  WeekendTicketModule() : ScreenModule("UI/WeekendTicketUI") {}

 private:
  void OnOpen() override;
  // Every key is shut while a spin, a video or a coin flight is under way.
  void SetCanCtrl(bool isOn);
  void ShowSpinKeyOpen();
  void AddListeners();
  void InitShowList();
  void RefreshTicketNum(int value);
  void RefreshBtnType();

  bool IsOutdated() const;
  void OnSpinPressed();
  Task<> StartMoveSpin();
  void ShowGetItemPanel();
  Task<> Collect();
  Task<> Multiply();
  void OnClosePressed();
  // The race screen is still to count up `cashToReplay`, from the chests of the stages reached here.
  void Leave(int cashToReplay);
  void BuyTickets();

  std::optional<WeekendLottery> lottery_;
  const WeekendLotteryElement* rewardElement = nullptr;
  // Granted, but not yet on the counters.
  int uncollectedCash_ = 0;
  // What level end, underneath, has yet to count up.
  int unshownCash_ = 0;
  int season_ = 0;
  Task<> step_;
  bool IsCanCtrl = false;
};
