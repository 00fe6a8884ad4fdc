#pragma once

#include "live/wordday/WordDayLetter.h"

enum class WORD_STATUS { EMPTY, FILLING, DONE };

// One row of cells.
class WordDayWord : public Script {
 public:
  void initItems();
  void setWord(const std::string& str);
  // These two leave a judged row alone.
  void fillChar(char letter);
  void delLastChar();
  // The letters up to the first empty cell.
  std::string getWordStr() const;
  // Null when there is none.
  Ref<WordDayLetter> getEmptyLetter() const;
  Ref<WordDayLetter> getLastFilledLetter() const;
  void setStatus(WORD_STATUS newStatus) { status = newStatus; }

  void setDoneStatus(const std::vector<LETTER_STATUS>& statuses, bool isAnim);
  void playWrongAnim();
  void playCompleteAnim() { StartRoutine(PlayInTurn(LETTER_ANIM::JUMP)); }

  WORD_STATUS status = WORD_STATUS::EMPTY;
  std::vector<Ref<WordDayLetter>> itemlist;

 private:
  Task<> PlayInTurn(LETTER_ANIM animation);

  WIDGET(Node, itemNode);
  float intervalTime = 0.2f;
};
