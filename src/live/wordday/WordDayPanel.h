#pragma once

#include "live/wordday/WordDayKey.h"
#include "live/wordday/WordDayWord.h"
#include "ui/Tips.h"

// The rows and the keyboard. It is rebuilt from the record at every opening.
class WordDayPanel : public Script {
 public:
  void startWordDay();
  // A letter, "submit" or "back".
  void onKeyClick(const std::string& keyStr);
  void killSequence() { sequence.Stop(); }
  void playWrongAnim() { tips->showTips("Not in word list"); }
  void playFilledFullAnim() { tips->showTips("Press Enter to confirm"); }

  // Asks for the statistics page, so many seconds from now.
  Signal<float> gameOverActionDelay;

 private:
  void OnBound() override;
  void initWordPanel();
  void initKeyBoard();
  void loadedFillWordList();
  // The first row that is not judged, unless the game is won.
  void startFillWord();
  void Submit();
  void updateKeyBoardStatus(const std::string& guess, const std::vector<LETTER_STATUS>& statuses);
  // Ends the game, or moves on to the next row.
  void checkGameOver(bool isAnim);
  void doGameOver(bool isAnim);
  Task<> Celebrate(Ref<WordDayWord> winner);

  WIDGET(Tips, tips);
  WIDGET(Node, wordNode);
  WIDGETS(Node, keyLineList);
  std::vector<Ref<WordDayWord>> wordList;
  // Line by line.
  std::vector<Ref<WordDayKey>> keyList;
  // Takes the input; none once the game is over.
  Ref<WordDayWord> currentWord;
  std::string answerWord;
  Task<> sequence;
};
