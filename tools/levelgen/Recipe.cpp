#include "levelgen/Recipe.h"

#include <algorithm>
#include <array>
#include <utility>

namespace levelgen {
namespace {

constexpr int kVariants = 4;
constexpr int kPercentPerVariant = 4;

// The board first selects the gap nearest its top left corner, and the guide starts with the across word.
bool AcrossGapComesFirst(const LevelMap& map) {
  int across = 0, down = 0;
  for (const Word& word : map.crossword.words) {
    for (int place = 0; place < word.Length(); ++place) {
      if (map.hidden[0][word.Cell(place)]) (word.across ? across : down) = word.X(place) + word.Y(place);
    }
  }
  return across < down;
}

int LargestTrayCount(const LevelMap& map) { return std::ranges::max(map.crossword.TrayFor(map.hidden[0])); }
bool TeachesPlacing(const LevelMap& map) { return AcrossGapComesFirst(map) && LargestTrayCount(map) == 1; }
bool TeachesCounts(const LevelMap& map) { return LargestTrayCount(map) >= 2; }
// The free hints reveal one letter and then three; the player should have some left to place.
bool TeachesHint(const LevelMap& map) { return map.hidden[0].count() >= 4; }
bool TeachesSuperHint(const LevelMap& map) { return map.hidden[0].count() >= 6; }

constexpr std::array kTutorial = {
    Recipe{
        .words = 2, .longest_word = 5, .variants = kVariants, .theme = "Fruit Bowl", .suits = TeachesPlacing},
    Recipe{.words = 3,
           .longest_word = 5,
           .hidden_percent = 34,
           .variants = kVariants,
           .theme = "Farm Animals",
           .suits = TeachesCounts},
    Recipe{.words = 3,
           .longest_word = 6,
           .hidden_percent = 36,
           .variants = kVariants,
           .theme = "Colors",
           .suits = TeachesHint},
    Recipe{.words = 4,
           .longest_word = 6,
           .hidden_percent = 40,
           .variants = kVariants,
           .theme = "Weather",
           .suits = TeachesSuperHint},
};

struct Stage {
  int first_level;
  int words;
  int longest_word;
  int hidden_percent;
};

constexpr std::array<Stage, 10> kStages = {{
    {5, 4, 6, 38},
    {11, 5, 6, 40},
    {26, 6, 7, 42},
    {51, 7, 7, 44},
    {91, 8, 8, 46},
    {141, 9, 8, 47},
    {191, 10, 9, 48},
    {351, 10, 10, 50},
    {551, 10, 10, 51},
    {751, 10, 10, 52},
}};

// Words more or fewer than the stage's, level by level: a climb, then a breather. Halved on small grids.
constexpr std::array kSwell = {0, -1, 0, 1, -2, 0, 1, 2, -2, -1, 1};
constexpr int kFullSwellWords = 8;

// Each special type comes back this many levels after it was last seen.
constexpr int kSpecialPeriod = 15;
constexpr std::array<std::pair<int, LevelType>, 3> kFirstSpecials = {{
    {7, LevelType::Gold},
    {12, LevelType::Butterfly},
    {17, LevelType::Board},
}};
constexpr int kFirstTwofoldLevel = 47;
constexpr int kWordsPerCoveredWord = 3;

LevelType TypeOf(int level) {
  for (const auto& [first, type] : kFirstSpecials) {
    if (level >= first && (level - first) % kSpecialPeriod == 0) return type;
  }
  return LevelType::Normal;
}

void AddBoards(Recipe& recipe, int level) {
  const bool twofold =
      level >= kFirstTwofoldLevel && (level - kFirstTwofoldLevel) % (2 * kSpecialPeriod) == 0;
  recipe.twofold_boards = twofold ? 1 : 0;
  recipe.single_boards = recipe.words / kWordsPerCoveredWord - recipe.twofold_boards;
}

}  // namespace

Recipe LevelRecipe(int level) {
  if (level <= std::ssize(kTutorial)) return kTutorial[level - 1];

  const Stage& stage = *std::prev(std::ranges::upper_bound(kStages, level, {}, &Stage::first_level));
  const int swell = kSwell[level % kSwell.size()];
  Recipe recipe{.words = stage.words + (stage.words < kFullSwellWords ? swell / 2 : swell),
                .longest_word = stage.longest_word,
                .hidden_percent = stage.hidden_percent + swell,
                .variants = kVariants,
                .percent_per_variant = kPercentPerVariant,
                .type = TypeOf(level)};
  if (recipe.type == LevelType::Board) AddBoards(recipe, level);
  return recipe;
}

Recipe ChallengeRecipe(int day, int step) {
  constexpr std::array<Recipe, kPuzzlesPerDay> kSteps = {{
      {.words = 6, .longest_word = 7, .hidden_percent = 46},
      {.words = 8, .longest_word = 8, .hidden_percent = 50},
      {.words = 10, .longest_word = 9, .hidden_percent = 54},
  }};
  Recipe recipe = kSteps.at(step - 1);
  if (step == kPuzzlesPerDay) recipe.type = day % 2 == 1 ? LevelType::Gold : LevelType::Butterfly;
  return recipe;
}

}  // namespace levelgen
