/*
 * Shows the player's figures on one of two panels, chosen anew each time the page is enabled. If
 * today's game is finished, NormalPanel is filled; if there are only earlier games, NoDataPanel
 * shows their figures, and with no games at all it shows zeros. SetWordDayData fills either panel,
 * depending on the widgets it is given. OnFrame keeps a countdown to midnight up to date.
 */
#include "live/wordday/WordDayStatisticsUI.h"

#include "live/wordday/WordDayData.h"
#include "live/wordday/WordDayLogic.h"

namespace {

// Halves round to even.
int WinPercent(const WordDayData& data) {
  // The float start value makes the sum a float, so the division below keeps its fraction: 2 wins
  // in 3 games give 66.7, then 67. At least one game must have been played, which OnEnabled checks
  // before it asks for the figures.
  const float wins = std::accumulate(data.VictoryHistoryInfo.begin(), data.VictoryHistoryInfo.end(), 0.f);
  return static_cast<int>(std::lrint(wins / data.TotalPlayedTimes * 100));
}

std::vector<Ref<Image>> FillsOf(const std::vector<Ref<Slider>>& bars) {
  std::vector<Ref<Image>> fills;
  // The fills keep the order of the bars, so one row number finds both.
  for (const Ref<Slider>& bar : bars) fills.push_back(FindWidget<Image>(bar, "Fill"));
  return fills;
}

}  // namespace

void WordDayStatisticsUI::OnBound() {
  VictoryTimesSliderFillImage = FillsOf(VictoryTimesSliderArr);
  UnfinishedVictoryTimesSliderFillImage = FillsOf(UnfinishedVictoryTimesSliderArr);
  CloseBtn->OnClick(this, &WordDayStatisticsUI::OnCloseButtonClicked);
  NoDataCloseBtn->OnClick(this, &WordDayStatisticsUI::OnNoDataCloseButtonClicked);
  ShareBtn->OnClick(this, [] { WordDayLogic::Instance().onShare(); });
}

void WordDayStatisticsUI::OnEnabled() {
  canClick = true;
  const WordDayData& data = WordDayData::Get();
  const bool hasData = data.TotalPlayedTimes > 0;
  // Both calls to SetWordDayData below depend on hasData, which keeps a total of 0 away from the
  // percentage.
  const bool isFinishedToday = hasData && WordDayLogic::IsFinishedToday();
  NormalPanel->SetActive(isFinishedToday);
  NoDataPanel->SetActive(!isFinishedToday);
  NoDataTxt->SetActive(!hasData);
  UnFinishedPanel->SetActive(hasData && !isFinishedToday);
  WidgetOn<Animator>(isFinishedToday ? NormalPanel : NoDataPanel)->Play("tanchuangdonghua");

  if (isFinishedToday) {
    SetWordDayData(data, *PlayedTimesTxt, *WinPercentTxt, *CurrentStreakTxt, *MaxStreakTxt,
                   VictoryTimesTxtArr, VictoryTimesSliderArr, VictoryTimesSliderFillImage);
  } else if (hasData) {
    SetWordDayData(data, *NoDataPlayedTimesTxt, *NoDataWinPercentTxt, *NoDataCurrentStreakTxt,
                   *NoDataMaxStreakTxt, UnfinishedVictoryTimesTxtArr, UnfinishedVictoryTimesSliderArr,
                   UnfinishedVictoryTimesSliderFillImage);
  } else {
    for (Text* figure :
         {&*NoDataPlayedTimesTxt, &*NoDataWinPercentTxt, &*NoDataCurrentStreakTxt, &*NoDataMaxStreakTxt}) {
      figure->SetText(0);
    }
  }
  // Writes the countdown at once instead of leaving the old text until the next frame.
  OnFrame();
}

void WordDayStatisticsUI::SetWordDayData(const WordDayData& data, Text& playedTimes, Text& winPercent,
                                         Text& currentStreak, Text& maxStreak,
                                         const std::vector<Ref<Text>>& victoryTimesTxtArr,
                                         const std::vector<Ref<Slider>>& victoryTimesSliderArr,
                                         const std::vector<Ref<Image>>& victoryTimesSliderFillImage) {
  playedTimes.SetText(data.TotalPlayedTimes);
  winPercent.SetText(WinPercent(data));
  currentStreak.SetText(data.CurrentStreak);
  maxStreak.SetText(data.MaxStreak);
  // The floor of 1 avoids dividing by zero when the record holds only losses. Otherwise the best
  // row fills its bar: with wins of 2 and 4, the bars stand at 0.5 and 1.
  const float best = std::max(std::ranges::max(data.VictoryHistoryInfo), 1);
  for (int row = 0; row < WordDayLogic::PlayTimesPerDay; ++row) {
    victoryTimesTxtArr.at(row)->SetText(data.VictoryHistoryInfo[row]);
    victoryTimesSliderArr.at(row)->SetValue(data.VictoryHistoryInfo[row] / best);
    // LastWinRowIndex is -1 until the current board is won; that matches no row, so all the bars
    // are grey.
    victoryTimesSliderFillImage.at(row)->SetSprite(row == data.LastWinRowIndex ? GreenFillSprite
                                                                               : GrayFillSprite);
  }
}

// On the device's clock.
void WordDayStatisticsUI::OnFrame() {
  const DateTime now = DateTime::Now();
  // The time left until the next midnight. At 22:30 that is 5400 seconds, shown as 1:30:00.
  const int seconds = static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
  DayTimeCountDownTxt->SetText(
      fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}
