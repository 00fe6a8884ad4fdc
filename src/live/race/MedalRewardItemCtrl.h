#pragma once

#include "core/Prelude.h"

struct ProgressRewardElement;

// A chest on the race's bar. Until it is reached, a tap shows what it holds.
class MedalRewardItemCtrl : public Script {
 public:
  enum class State { Ahead, Reached, Taken };

  void Init(const ProgressRewardElement& data, State iscanget);
  void SetBubbleOpen(bool open);

 private:
  void OnBound() override { ThisBtn->OnClick(this, &MedalRewardItemCtrl::OnTapped); }
  void OnTapped();

  WIDGET(Button, ThisBtn);
  WIDGET_AT(Animator, Ani, "ThisBtn");
  WIDGET(Node, Effect);
  WIDGET(Text, ProgressText);
  WIDGET(Node, Isover);
  WIDGET(Animator, OneGiftPanel);
  WIDGET(Animator, TwoGiftPanel);
  WIDGET(Text, OneCashText);
  WIDGET(Text, CashText);
  WIDGET(Image, HintImage);
  WIDGET(Text, HintNumText);
  Ref<Animator> bubble_;
  bool IsCanCtrl = false;
  bool IsOpen = false;
};
