#pragma once

#include "live/wordday/WordDayPage.h"

// The player's record. It fills itself each time it is shown.
class WordDayStatisticsUI : public WordDayPage {
 public:
  WordDayStatisticsUI() : WordDayPage("xinshouyindaodonghuaguanbi") {}

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void SetWordDayData();

  WIDGET(Text, PlayedTimesTxt);
  WIDGET(Text, WinPercentTxt);
  WIDGET(Text, CurrentStreakTxt);
  WIDGET(Text, MaxStreakTxt);
  WIDGET(Node, NoDataTxt);
  WIDGET(Node, History);
  WIDGETS(Slider, VictoryTimesSliderArr);
  // The count-down and the share button, once today's game is finished.
  WIDGET(Node, NormalPanel);
  WIDGET(Node, UnFinishedPanel);
  WIDGET(Text, DayTimeCountDownTxt);
  WIDGET(Button, ShareBtn);
};
