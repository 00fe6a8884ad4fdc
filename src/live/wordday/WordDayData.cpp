#include "live/wordday/WordDayData.h"

#include "core/DateTimeUtil.h"

void WordDayData::resetPanelData(std::string answerStr) {
  panelData = {.AnswerStr = std::move(answerStr)};
  Save();
}

void WordDayData::GameWinAt(int index) {
  ++VictoryHistoryInfo.at(index);
  LastWinRowIndex = index;
  MaxStreak = std::max(MaxStreak, ++CurrentStreak);
  EndGame();
}

void WordDayData::GameLose() {
  CurrentStreak = 0;
  EndGame();
}

void WordDayData::EndGame() {
  ++TotalPlayedTimes;
  LastPlayDay = DateTimeUtil::Now().DateKey();
  Save();
}
