#pragma once

#include <optional>
#include <vector>

#include "levelgen/Crossword.h"
#include "levelgen/Dice.h"

namespace levelgen {

// The indexes of the words under one board and under two.
struct Boards {
  std::vector<int> single;
  std::vector<int> twofold;
};

// Covered words never cross each other, and each has as many crossing words as boards, so every board can
// be broken. Nothing when the crossword has no room for so many.
std::optional<Boards> LayBoards(const Crossword& crossword, int single, int twofold, Dice& dice);

}  // namespace levelgen
