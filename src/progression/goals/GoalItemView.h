#pragma once

#include "progression/goals/GoalReward.h"
#include "ui/ZanButton.h"

// What the rows of daily tasks and of achievements share.
class GoalItemView : public Script {
 protected:
  virtual void ClickGoBtn() = 0;

  void ShowGoal(const std::string& text, const std::string& picName, int progress, int target);
  // `rate` is the percentage that a card privilege has added.
  void ShowReward(GoalReward type, int amount, int rate);
  void ShowCollectButton();
  void ShowGoButton();
  // Shows the reward arriving, and then the page afresh.
  void PlayClaim(int cashBefore);

  // Reports the claim of the reward shown.
  template <class Event>
  void Report(Event event) const {
    const auto amountOf = [this](GoalReward type) { return type == rewardType ? rewardNum : 0; };
    event.RewardCash = amountOf(GoalReward::Cash);
    event.HintNum = amountOf(GoalReward::Hint);
    event.SuperHintNum = amountOf(GoalReward::SuperHint);
    event.TicketNum = amountOf(GoalReward::Ticket);
    event.Trigger();
  }

  WIDGET(Node, get);

 private:
  void OnBound() override { go->OnClick(this, &GoalItemView::ClickGoBtn); }
  void ShowButton(const std::string& label, float fontSize, std::string_view sprite);

  WIDGET(Text, title);
  WIDGET(Image, icon);
  WIDGET(Slider, progressSlider);
  WIDGET(Text, progressTxt);
  WIDGET(Node, more);
  WIDGET(Text, moreTxt);
  WIDGET(Image, rewardIcon);
  WIDGET(Text, rewards);
  WIDGET(ZanButton, go);
  WIDGET_AT(Image, goFace, "go");

  GoalReward rewardType{};
  int rewardNum = 0;
};
