/*
 * Declares the chest of a month page, which is set up by Init and builds the key its claim is
 * saved under.
 */
#pragma once

#include "ui/RewardRow.h"

// Only declared, because the page's header includes this one.
class MonthViewCtrl;

// One of a month's three chests.
class RewoarItemCtrl : public Script {
 public:
  // The order is also the index of the clips in Init.
  enum class State { Locked, Claimable, Claimed };

  // "202403_1"
  static std::string KeyOf(DateTime month, int index) {
    return fmt::format("{}_{}", month.ToString("yyyyMM"), index);
  }

  void Init(int cash, int daynum, State iscanget, DateTime date, int index, Ref<MonthViewCtrl> monthView);

 private:
  void InitRewardList();
  void Claim(const std::string& key);

  WIDGET(Button, ThisBtn);
  WIDGET_AT(Animator, Ani, "ThisBtn");
  WIDGET(Node, Effect);
  WIDGET(Text, Daynum);
  WIDGET(Node, Isover);
  WIDGET(Node, RewardParent);
  WIDGET(RewardRow, RewardItem);
  Ref<MonthViewCtrl> MonthView;
  int GetCash = 0;
};
