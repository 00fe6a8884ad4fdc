#pragma once

#include "live/wordday/LetterStatus.h"
#include "play/Logic.h"

// The rules of the word of the day. Words are in lower case.
class WordDayLogic : public Logic<WordDayLogic> {
 public:
  // One for each letter of a guess; none for a guess that is refused.
  using Statuses = std::vector<LETTER_STATUS>;

  void Init() { hasTables_ = checkActive(); }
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
  Statuses checkWordStatus(const std::string& word) const;
  // `index` is the guess's row and `last` the board's last row.
  Statuses submitWord(const std::string& word, int index, int last);

  std::string ShareText() const;
  void onShare() const;

  // Exact matches are served first; a repeated letter is contained only as often as the answer has it left.
  static Statuses Judge(std::string_view answer, std::string_view guess);

 private:
  void initAnswerStr();
  void gameOverAtLine(bool win, int index) const;

  int aIndex = -1;
  std::string answerStr = "apple";
  bool hasTables_ = false;
};
