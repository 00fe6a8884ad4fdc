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

  // Asks for the statistics page, so many seconds from now.
  Signal<float> gameOverActionDelay;

 private:
  void OnBound() override;
  void loadedFillWordList();
  void Submit();
  void ShowVerdict(const std::vector<LETTER_STATUS>& statuses, bool isAnim);
  void updateKeyBoardStatus(const std::string& guess, const std::vector<LETTER_STATUS>& statuses);
  // Ends the game, or moves on to the next row.
  void checkGameOver(const std::string& guess, bool isAnim);
  void doGameOver(bool win, bool isAnim);
  Task<> Celebrate(Ref<WordDayWord> row);

  WIDGET(Tips, tips);
  WIDGETS(WordDayWord, wordNode);
  WIDGET(Button, submit);
  WIDGET(Button, back);
  std::map<char, Ref<WordDayKey>> keyList;
  // The row that takes input; none once the game is over.
  std::optional<size_t> currentWord;
  Task<> sequence;
};
