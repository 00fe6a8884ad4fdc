#pragma once

#include "ui/RewardRow.h"

struct ProgressRewardElement;

// The box of one stage on the bar. Until it is reached, a bubble can show what it holds.
class MidWeekRewardItem : public Script {
 public:
  void Init(const ProgressRewardElement& stage, bool isReached, bool isLast);
  void SetOpen(bool open);

  WIDGET(Button, ThisBtn);

 private:
  WIDGET_AT(Animator, Ani, "ThisBtn");
  WIDGET(Node, Isover);
  WIDGET(Text, ProgressText);
  WIDGET(Animator, OpenReward);
  WIDGET(RewardRow, RewardItem);
};
