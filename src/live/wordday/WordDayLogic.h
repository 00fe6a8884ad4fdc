#pragma once

#include "play/Logic.h"

// The rules of the word of the day.
class WordDayLogic : public Logic<WordDayLogic> {
 public:
  void Init() {}  // TODO(wordday)
};
