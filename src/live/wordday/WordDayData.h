#pragma once

#include "data/save/Storage.h"
#include "live/wordday/WordDayLogic.h"

// A day's board, which belongs to its day through its answer.
struct WordDayPanelData {
  std::string AnswerStr;
  std::string FillWordStr;  // Typed, but not yet submitted.
  std::vector<std::string> SubmitWordStrList;
  MEMBERS(WordDayPanelData, AnswerStr, FillWordStr, SubmitWordStrList);

  // A new day's board: nothing typed, nothing submitted.
  void resetData(std::string answerStr);
};

// The word of the day's board and statistics.
class WordDayData : public MainRecord<WordDayData> {
 public:
  int Version = 1;
  int TotalPlayedTimes = 0;
  std::array<int, WordDayLogic::PlayTimesPerDay> VictoryHistoryInfo{};  // Wins by row.
  int CurrentStreak = 0;                                                // Wins in a row, not days.
  int MaxStreak = 0;
  std::string LastPlayDay;
  int LastWinRowIndex = -1;
  bool newPlayerHelp = true;
  WordDayPanelData panelData;
  MEMBERS(WordDayData, Version, TotalPlayedTimes, VictoryHistoryInfo, CurrentStreak, MaxStreak, LastPlayDay,
          LastWinRowIndex, newPlayerHelp, panelData);

  void resetPanelData(std::string answerStr);
  // Unlike the others, does not save.
  void ResetLastPlayData() { LastWinRowIndex = -1; }
  void GameWinAt(int index);
  void GameLose();

 private:
  void EndGame();
};
