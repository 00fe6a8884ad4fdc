#pragma once

#include "live/challenge/DayItemCtrl.h"
#include "live/challenge/RewoarItemCtrl.h"

// One month of the calendar: its days, its progress and its chests.
class MonthViewCtrl : public Script {
 public:
  void Init(DateTime monthStart);
  void RefreshGift();
  // Shows the arrows that lead somewhere, and selects the month's default day.
  void RefreshMoveBtnActive(bool isFirst, bool isLast);
  void PlayMoveTestAni();

 private:
  void OnBound() override;
  void SetData();
  int DefaultDay() const;

  WIDGET_AT(Animator, Ani, ".");
  WIDGET(Text, MonthName);
  WIDGET(Button, Left);
  WIDGET(Button, Right);
  WIDGET(Text, ChallengePorgress);
  WIDGET(Slider, ChallengeSlider);
  WIDGETS(RewoarItemCtrl, RewardList);
  WIDGET(DayItemCtrl, Item);

  DateTime ThisTime;
  int ThisMonthCountDay = 0;
  // The blanks before the first.
  int week = 0;
  std::vector<Ref<DayItemCtrl>> dayitemlist;
};
