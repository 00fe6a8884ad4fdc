#pragma once

#include "data/tables/WordDayTables.h"
#include "live/wordday/LetterStatus.h"
#include "play/Logic.h"

// The rules of the word of the day. Words are in lower case.
class WordDayLogic : public Logic<WordDayLogic> {
 public:
  // One for each letter of a guess; none for a guess that is refused.
  using Statuses = std::vector<LETTER_STATUS>;

  // Guess rows, and wins counted by row.
  static constexpr int PlayTimesPerDay = 6;

  // The tables are held only while the game is active.
  void Init();
  // The game shows only to those who have finished it before.
  static bool checkActive();
  static bool IsFinishedToday();

  // Keeps today's board, or starts one.
  void initData();
  // True the first time only.
  bool openNewPlayerHelp();

  const std::string& getAnswerStr() const { return answerStr; }
  std::vector<std::string> getSubmitWordStrList() const;
  std::string getFillWordStr() const;
  void fillWord(std::string word);

  bool checkValid(const std::string& word) const;
  // With checkWin, also tells `win` whether it is all right.
  Statuses checkWordStatus(const std::string& word, bool checkWin);
  // `index` is the guess's row and `last` the board's last row.
  Statuses submitWord(const std::string& word, int index, int last);

  std::string ShareText();
  void onShare();

  // Exact matches are served first; a repeated letter is contained only as often as the answer has it left.
  static Statuses Judge(std::string_view answer, std::string_view guess);

  // The last guess judged was all right. Kept in memory only.
  bool win = false;

 private:
  void initAnswerStr();
  void gameOverAtLine(bool win, int index) const;

  int aIndex = -1;
  std::string answerStr = "apple";
  const WordDayValidTable* validTable = nullptr;
  const WordDayInvalidTable* invalidTable = nullptr;
};
