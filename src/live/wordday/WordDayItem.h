#pragma once

#include "core/Prelude.h"
#include "live/wordday/LetterStatus.h"

// The face of a cell or of a key. Its looks are by colour index: 0 untouched, 1 right, 2 contained, 3 wrong.
class WordDayItem : public Script {
 public:
  // The letters are drawn as text, in capitals.
  void setChar(const std::string& letter);
  // "submit" or "back"; any other label shows no icon.
  void setIcon(const std::string& label);
  void setIconByIndex(int index);
  void setBg(const std::string& sprite) { bg->SetSprite(sprite); }
  // A command key keeps its look.
  void setBgByStatusIndex(int index);

 private:
  WIDGET_AT(Image, bg, ".");
  WIDGET(Text, text);
  WIDGET(Image, icon);
  // So that a verdict does not rest on its colour alone.
  WIDGET(Node, RightMark);
  WIDGET(Node, ContainMark);

  std::string charStr;
  std::vector<std::string> spriteList{"kit/tile-paper", "kit/tile-go", "kit/tile-gold", "WordDay/tile-wrong"};
  std::vector<std::string> iconList{"WordDay/enter", "WordDay/erase"};
  std::vector<Color> tColorList{Color::Hex(0x22335B), Color(), Color::Hex(0x22335B), Color()};
};
