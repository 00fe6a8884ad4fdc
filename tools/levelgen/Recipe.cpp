/*
 * Decides what each level and daily puzzle asks of the generator. The first four levels come from
 * a fixed table whose checks look at the finished map; later ones take their stage's values, add a
 * swell that repeats every 11 levels and get a special type where one is due. Boards are added
 * last, because their number depends on the final word count.
 */
#include "levelgen/Recipe.h"

#include <algorithm>
#include <array>
#include <utility>

namespace levelgen {
namespace {

constexpr int Variants = 4;
constexpr int PercentPerVariant = 4;

// The board first selects the gap nearest its top left corner, and the guide starts with the across word.
bool AcrossGapComesFirst(const LevelMap& map) {
  int across = 0, down = 0;
  for (const Word& word : map.crossword.words) {
    for (int place = 0; place < word.Length(); ++place) {
      // A gap at (4, 0) across and one at (2, 3) down give 4 < 5. Later gaps overwrite earlier
      // ones, so this relies on one gap per word, which the first recipe gets by leaving
      // hiddenPercent at 0.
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

constexpr std::array Tutorial = {
    Recipe{
        .words = 2, .longestWord = 5, .variants = Variants, .theme = "Fruit Bowl", .suits = TeachesPlacing},
    Recipe{.words = 3,
           .longestWord = 5,
           .hiddenPercent = 34,
           .variants = Variants,
           .theme = "Farm Animals",
           .suits = TeachesCounts},
    Recipe{.words = 3,
           .longestWord = 6,
           .hiddenPercent = 36,
           .variants = Variants,
           .theme = "Colors",
           .suits = TeachesHint},
    Recipe{.words = 4,
           .longestWord = 6,
           .hiddenPercent = 40,
           .variants = Variants,
           .theme = "Weather",
           .suits = TeachesSuperHint},
};

struct Stage {
  int firstLevel;
  int words;
  int longestWord;
  int hiddenPercent;
};

// LevelRecipe searches by first level, so the rows must stay in rising order and the first must
// cover the level right after the tutorial.
constexpr std::array<Stage, 10> Stages = {{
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
constexpr std::array Swell = {0, -1, 0, 1, -2, 0, 1, 2, -2, -1, 1};
constexpr int FullSwellWords = 8;

// Each special type comes back this many levels after it was last seen.
constexpr int SpecialPeriod = 15;
constexpr std::array<std::pair<int, LevelType>, 3> FirstSpecials = {{
    {7, LevelType::Gold},
    {12, LevelType::Butterfly},
    {17, LevelType::Board},
}};
constexpr int FirstTwofoldLevel = 47;
constexpr int WordsPerCoveredWord = 3;

LevelType TypeOf(int level) {
  for (const auto& [first, type] : FirstSpecials) {
    // Gold falls on 7, 22, 37, Butterfly on 12, 27 and Board on 17, 32; divided by 15 they leave
    // 7, 12 and 2, so no level is claimed twice.
    if (level >= first && (level - first) % SpecialPeriod == 0) return type;
  }
  return LevelType::Normal;
}

void AddBoards(Recipe& recipe, int level) {
  // Level 47 is a Board level, 17 + 30, so a step of 30 picks every second one from there. Its 6
  // words allow 6 / 3 = 2 boards, one twofold and one single.
  const bool twofold = level >= FirstTwofoldLevel && (level - FirstTwofoldLevel) % (2 * SpecialPeriod) == 0;
  recipe.twofoldBoards = twofold ? 1 : 0;
  recipe.singleBoards = recipe.words / WordsPerCoveredWord - recipe.twofoldBoards;
}

}  // namespace

Recipe LevelRecipe(int level) {
  if (level <= std::ssize(Tutorial)) return Tutorial[level - 1];

  // The search finds the first stage after the level, so the one before it applies: level 30 stops
  // at 51 and steps back to 26.
  const Stage& stage = *std::prev(std::ranges::upper_bound(Stages, level, {}, &Stage::firstLevel));
  const int swell = Swell[level % Swell.size()];
  // Level 15 has a swell of -2 on 5 words and 40 percent: 5 - 1 = 4 words, but the full 38
  // percent. Halving drops the remainder, so 1 or -1 leaves a small grid's word count alone.
  Recipe recipe{.words = stage.words + (stage.words < FullSwellWords ? swell / 2 : swell),
                .longestWord = stage.longestWord,
                .hiddenPercent = stage.hiddenPercent + swell,
                .variants = Variants,
                .percentPerVariant = PercentPerVariant,
                .type = TypeOf(level)};
  if (recipe.type == LevelType::Board) AddBoards(recipe, level);
  return recipe;
}

Recipe ChallengeRecipe(int day, int step) {
  constexpr std::array<Recipe, PuzzlesPerDay> Steps = {{
      {.words = 6, .longestWord = 7, .hiddenPercent = 46},
      {.words = 8, .longestWord = 8, .hiddenPercent = 50},
      {.words = 10, .longestWord = 9, .hiddenPercent = 54},
  }};
  // A step outside 1 to 3 makes at() throw.
  Recipe recipe = Steps.at(step - 1);
  if (step == PuzzlesPerDay) recipe.type = day % 2 == 1 ? LevelType::Gold : LevelType::Butterfly;
  return recipe;
}

}  // namespace levelgen
