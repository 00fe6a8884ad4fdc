#pragma once

#include "live/wordday/WordDayLetter.h"

// One row of cells.
class WordDayWord : public Script {
 public:
  void initItems();
  void setWord(const std::string& word);
  // These two do nothing to a full, an empty or a judged row.
  void fillChar(char letter);
  void delLastChar();
  const std::string& getWordStr() const { return wordStr; }

  void setDoneStatus(const std::vector<LETTER_STATUS>& statuses, bool isAnim);
  void playWrongAnim();
  void playCompleteAnim() { StartRoutine(PlayInTurn(LETTER_ANIM::JUMP)); }

 private:
  bool Append(char letter);
  Task<> PlayInTurn(LETTER_ANIM animation);

  WIDGETS(WordDayLetter, itemNode);
  std::string wordStr;
  bool isDone_ = false;
};
