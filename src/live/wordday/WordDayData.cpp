/*
 * Starts boards and books finished games in the saved record. A win and a loss both go through
 * EndGame, which counts the game, stamps the day and saves.
 */
#include "live/wordday/WordDayData.h"

#include "core/DateTimeUtil.h"

void WordDayPanelData::resetData(std::string answerStr) {
  AnswerStr = std::move(answerStr);
  SubmitWordStrList.clear();
  FillWordStr.clear();
}

void WordDayData::resetPanelData(std::string answerStr) {
  panelData.resetData(std::move(answerStr));
  Save();
}

void WordDayData::GameWinAt(int index) {
  ++VictoryHistoryInfo.at(index);
  LastWinRowIndex = index;
  // The streak is raised before the comparison, so a streak of 3 with a best of 3 makes both 4.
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
