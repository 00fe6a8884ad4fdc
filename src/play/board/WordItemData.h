#pragma once

#include "core/Prelude.h"
#include "play/board/LevelType.h"

// One cell of the grid.
struct WordItemData {
  std::vector<std::string> OwnWords;  // The words through the cell, in map order.
  Vec2 Pos{0};                        // Column, and negated row.
  std::string Word;                   // The right letter.
  bool IsLock = false;
  std::string NowWord;  // The letter placed, if any.
  LevelType Type = LevelType::Normal;
  int BoardNum = -1;  // Covers left: 2 with chains, 1 plain.
  MEMBERS(WordItemData, OwnWords, Pos, Word, IsLock, NowWord, Type, BoardNum);
};
