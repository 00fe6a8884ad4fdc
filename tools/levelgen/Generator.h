#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "levelgen/Dice.h"
#include "levelgen/LevelMap.h"
#include "levelgen/Lexicon.h"
#include "levelgen/Recipe.h"
#include "levelgen/Theme.h"

namespace levelgen {

// Turns recipes into maps. No two maps of one generator have the same words.
class Generator {
 public:
  Generator(const std::vector<Theme>& themes, const Lexicon& lexicon, std::uint32_t seed);

  // Maps that are played one after another.
  std::vector<LevelMap> MakeSeries(const std::vector<Recipe>& recipes);

 private:
  std::optional<LevelMap> Make(const Recipe& recipe, const Theme& theme);
  std::optional<LevelMap> TryOnce(const Recipe& recipe, const Theme& theme);
  bool HideLetters(LevelMap& map, const Recipe& recipe, const Theme& theme);

  const std::vector<Theme>& themes_;
  const Lexicon& lexicon_;
  Dice dice_;
  std::set<std::set<std::string>> usedWordSets_;
};

}  // namespace levelgen
