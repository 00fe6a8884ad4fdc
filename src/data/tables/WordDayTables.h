#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

// An answer, in capitals.
struct WordDayValidElement : ElementBase {
  std::string Word;
  MEMBERS(WordDayValidElement, Word);
};
using WordDayValidTable = Table<WordDayValidElement, std::string>;

// A further word accepted as a guess.
struct WordDayInvalidElement : ElementBase {
  std::string Word;
  MEMBERS(WordDayInvalidElement, Word);
};
using WordDayInvalidTable = Table<WordDayInvalidElement, std::string>;
