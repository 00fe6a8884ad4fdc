#pragma once

#include "live/challenge/MonthViewCtrl.h"
#include "ui/CtrlMoveing.h"
#include "ui/ScreenModule.h"

class DailyChanllengeView : public UIPanel {
 public:
  WIDGET(Button, BackToMain);
  WIDGET(Button, ShopBtn);
  WIDGET(Text, Cash);
  WIDGET(Node, CoinPos);
  WIDGET(Node, Scale);
  WIDGET(RecycleList, mloopListView2);
  WIDGET_AT(CtrlMoveing, Pager, "mloopListView2");
  WIDGET(Button, Play);
  WIDGET(Button, PayPlay);
  WIDGET(Text, PayCash);
  WIDGET(Button, BacktoNormallevel);
  WIDGET(Node, Solved);
  WIDGET_AT(Animator, CompleteAni, "Solved");
  WIDGET(Node, BackPanel);
  WIDGET(Text, DayNum);
};

// The calendar of the daily challenge: this month and the two before it.
class DailyChanllengeModule : public ScreenModule<DailyChanllengeView> {
  // It hands on the events of the view's clips.
  friend class AnimatorFunctionCtrl;

 public:
  // The parameter of StartModule.
  enum Opening { Plain, AfterLastPuzzle };
  // How long a month chest takes to open.
  static constexpr float ChestOpeningSeconds = 0.5f;

  DailyChanllengeModule()
      : ScreenModule("UI/DCCalendar", {.openClip = "meirixingxingdonghua", .playsOpenSound = false}) {}

  // Turns that many pages, if there are so many.
  void SetSnapIndex(int offset);
  void ChangeSelectDayItem(const Ref<DayItemCtrl>& cell);
  // Pays a chest's coins at once, and flies them from `start` when it has opened.
  void PlayGetCoin(const NodeRef& start, int cash, Action over);
  void SetAniSpeed(float speed);

 private:
  void OnLoaded() override;
  void OnOpen() override;
  void ShowMonths();
  NodeRef OnUpdate(int index);
  void OnSnapNearestChanged(int index);
  void MoveStart();
  void RefreshScaleCanShow();
  void CheckBtnType(bool isBack);
  Task<> StampSolved();
  Task<> FlyChestCoins(NodeRef start, int cash, Action over);
  void PlaySelectedDay();
  void BuySelectedDay();

  std::vector<DateTime> datelist;
  Ref<DayItemCtrl> NowSelectDay;
  Ref<MonthViewCtrl> NowShowMonthCtrl;
  // Until the first selection after a date's last puzzle.
  bool awaitsStamp_ = false;
  AnyTask BacktonormallevleDoTimer;
};
