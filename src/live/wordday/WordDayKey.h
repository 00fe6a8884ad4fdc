#pragma once

#include "live/wordday/WordDayItem.h"

// One letter of the keyboard.
class WordDayKey : public Script {
 public:
  void setStatus(LETTER_STATUS newStatus) { item->setBgByStatus(status = newStatus); }

  // A key keeps its first colour, except that a contained letter may turn out right.
  void Learn(LETTER_STATUS verdict) {
    const bool isBetter = status == LETTER_STATUS::CONTAIN && verdict == LETTER_STATUS::RIGHT;
    if (status == LETTER_STATUS::NORMAL || isBetter) setStatus(verdict);
  }

  WIDGET_AT(Button, btn, ".");
  WIDGET(WordDayItem, item);

 private:
  LETTER_STATUS status = LETTER_STATUS::NORMAL;
};
