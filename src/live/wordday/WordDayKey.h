#pragma once

#include "live/wordday/WordDayItem.h"

// One key of the keyboard: a letter, "submit" or "back".
class WordDayKey : public Script {
 public:
  void setChar(const std::string& label);
  void setStatus(KEY_STATUS newStatus);
  void onBtnClick() {
    if (action) action(charStr);
  }

  WIDGET_AT(Button, btn, ".");
  WIDGET(WordDayItem, item);
  std::string charStr;
  KEY_STATUS status = KEY_STATUS::NORMAL;
  std::function<void(const std::string&)> action;
};
