/*
 * Declares the toast screen and its queue, which AddQueueData fills and ShowNext empties.
 */
#pragma once

#include <queue>

#include "progression/goals/ShowFinishTips.h"
#include "ui/ScreenModule.h"

class FinishAchievementView : public UIPanel {
 public:
  FinishAchievementView() { CanShowBanner = true; }

  WIDGET(Image, icon);
  WIDGET(Text, title);
};

// Announces completed goals, one toast at a time. It blocks no taps.
class FinishAchievementModule : public ScreenModule<FinishAchievementView> {
 public:
  FinishAchievementModule() : ScreenModule("UI/FinishAchievement") {}

  // Starting the module shows nothing; the view appears only with a tip.
  void StartModule(int = 0, std::any = {}) override {}
  void AddQueueData(ShowFinishTips tip);

 private:
  void ShowNext();

  std::queue<ShowFinishTips> showQueue;
  // True while a toast is up, when new tips must only queue.
  bool isShow = false;
};
