#pragma once

#include "core/Prelude.h"
#include "live/wordday/LetterStatus.h"

// The face of a cell or of a letter key.
class WordDayItem : public Script {
 public:
  void setChar(const std::string& letter) { text->SetText(Strings::Upper(letter)); }
  void setBgByStatus(LETTER_STATUS status);

 private:
  WIDGET_AT(Image, bg, ".");
  WIDGET(Text, text);
  // So that a verdict does not rest on its colour alone.
  WIDGET(Node, RightMark);
  WIDGET(Node, ContainMark);
};
