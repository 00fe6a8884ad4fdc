/*
 * Declares the statistics page, which holds two sets of widgets for the same figures: one for
 * NormalPanel and one for NoDataPanel. Each panel has its own close button, because ClosePage has
 * to play the closing clip on the panel that is showing.
 */
#pragma once

#include "live/wordday/WordDayPage.h"

class WordDayData;

// The player's record: a panel once today's game is finished, and one without today's figures until then.
// It fills itself each time it is shown.
class WordDayStatisticsUI : public WordDayPage {
 public:
  void OnCloseButtonClicked() { ClosePage(*WidgetOn<Animator>(NormalPanel), ClosingClip); }
  void OnNoDataCloseButtonClicked() { ClosePage(*WidgetOn<Animator>(NoDataPanel), ClosingClip); }

 private:
  static constexpr char ClosingClip[] = "xinshouyindaodonghuaguanbi";

  void OnBound() override;
  void OnEnabled() override;
  void OnFrame() override;
  // The widgets come as arguments so that one body can fill either panel. The record must hold at
  // least one game.
  void SetWordDayData(const WordDayData& data, Text& playedTimes, Text& winPercent, Text& currentStreak,
                      Text& maxStreak, const std::vector<Ref<Text>>& victoryTimesTxtArr,
                      const std::vector<Ref<Slider>>& victoryTimesSliderArr,
                      const std::vector<Ref<Image>>& victoryTimesSliderFillImage);

  WIDGET(Button, CloseBtn);
  WIDGET(Button, NoDataCloseBtn);
  WIDGET(Button, ShareBtn);
  WIDGET(Node, NormalPanel);
  WIDGET(Node, NoDataPanel);
  WIDGET(Node, NoDataTxt);
  // The figures of earlier days, inside NoDataPanel.
  WIDGET(Node, UnFinishedPanel);

  WIDGET(Text, PlayedTimesTxt);
  WIDGET(Text, NoDataPlayedTimesTxt);
  WIDGET(Text, WinPercentTxt);
  WIDGET(Text, NoDataWinPercentTxt);
  WIDGET(Text, CurrentStreakTxt);
  WIDGET(Text, NoDataCurrentStreakTxt);
  WIDGET(Text, MaxStreakTxt);
  WIDGET(Text, NoDataMaxStreakTxt);
  // A row's text, bar and fill share its index. Each list needs an entry for each of the six guess
  // rows, as at() throws on a shorter one.
  WIDGETS(Text, VictoryTimesTxtArr);
  WIDGETS(Slider, VictoryTimesSliderArr);
  WIDGETS(Text, UnfinishedVictoryTimesTxtArr);
  WIDGETS(Slider, UnfinishedVictoryTimesSliderArr);
  WIDGET(Text, DayTimeCountDownTxt);

  // Looked up once in OnBound, in the order of the slider lists.
  std::vector<Ref<Image>> VictoryTimesSliderFillImage;
  std::vector<Ref<Image>> UnfinishedVictoryTimesSliderFillImage;
  std::string GrayFillSprite = "WordDay/bar-grey";
  std::string GreenFillSprite = "kit/bar-go";
};
