#include "live/wordday/WordDayStatisticsUI.h"

#include "live/wordday/WordDayData.h"
#include "live/wordday/WordDayLogic.h"

namespace {

constexpr char GreenFillSprite[] = "kit/bar-go";
constexpr char GrayFillSprite[] = "WordDay/bar-grey";

// Halves round to even.
int WinPercent(const WordDayData& data) {
  if (data.TotalPlayedTimes <= 0) return 0;
  const float wins = std::accumulate(data.VictoryHistoryInfo.begin(), data.VictoryHistoryInfo.end(), 0.f);
  return static_cast<int>(std::lrint(wins / data.TotalPlayedTimes * 100));
}

}  // namespace

void WordDayStatisticsUI::OnEnabled() {
  WordDayPage::OnEnabled();
  ShareBtn->OnClick(this, [] { WordDayLogic::Instance().onShare(); });
  const bool hasData = WordDayLogic::checkActive();
  NoDataTxt->SetActive(!hasData);
  History->SetActive(hasData);
  NormalPanel->SetActive(hasData && WordDayLogic::IsFinishedToday());
  UnFinishedPanel->SetActive(hasData && !WordDayLogic::IsFinishedToday());
  SetWordDayData();
  OnFrame();
}

void WordDayStatisticsUI::SetWordDayData() {
  const WordDayData& data = WordDayData::Get();
  PlayedTimesTxt->SetText(std::max(data.TotalPlayedTimes, 0));
  WinPercentTxt->SetText(WinPercent(data));
  CurrentStreakTxt->SetText(data.CurrentStreak);
  MaxStreakTxt->SetText(data.MaxStreak);
  const float best = std::max(std::ranges::max(data.VictoryHistoryInfo), 1);
  for (int row = 0; row < WordDayData::Rows; ++row) {
    const Ref<Slider>& bar = VictoryTimesSliderArr.at(row);
    bar->SetValue(data.VictoryHistoryInfo[row] / best);
    FindWidget<Text>(bar, "Times")->SetText(data.VictoryHistoryInfo[row]);
    FindWidget<Image>(bar, "Fill")->SetSprite(row == data.LastWinRowIndex ? GreenFillSprite : GrayFillSprite);
  }
}

// On the device's clock.
void WordDayStatisticsUI::OnFrame() {
  const DateTime now = DateTime::Now();
  const int seconds = static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
  DayTimeCountDownTxt->SetText(
      fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}
