#pragma once

#include <string_view>

#include "levelgen/LevelMap.h"

namespace levelgen {

constexpr int LevelCount = 1000;
constexpr int ChallengeDays = 180;
constexpr int PuzzlesPerDay = 3;

// What one map is to be like.
struct Recipe {
  int words = 0;
  int longestWord = 0;
  // In the easiest variant. Every word has a gap, however low this is.
  int hiddenPercent = 0;
  int variants = 1;
  // How much more each variant hides than the one before; at 0 they are all alike.
  int percentPerVariant = 0;
  LevelType type = LevelType::Normal;
  int singleBoards = 0;
  int twofoldBoards = 0;
  // The tutorial's levels name their theme and ask more of the map.
  std::string_view theme = {};
  bool (*suits)(const LevelMap&) = nullptr;
};

// All counted from 1.
Recipe LevelRecipe(int level);
Recipe ChallengeRecipe(int day, int step);

}  // namespace levelgen
