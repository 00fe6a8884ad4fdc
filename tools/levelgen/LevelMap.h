#pragma once

#include <string>
#include <vector>

#include "levelgen/Boards.h"
#include "levelgen/Crossword.h"

namespace levelgen {

enum class LevelType { Normal = 0, Gold = 1, Butterfly = 2, Board = 3 };

struct LevelMap {
  std::string theme;
  LevelType type = LevelType::Normal;
  Crossword crossword;
  // The hidden cells of each variant, the easiest first.
  std::vector<CellSet> hidden;
  Boards boards;
};

// The one line of JSON that the game reads.
std::string MapText(const LevelMap& map);

}  // namespace levelgen
