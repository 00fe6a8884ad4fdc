/*
 * Draws a theme for each recipe, weaves some of its words into a crossword, lays boards on it and
 * hides letters. A step that fails costs one try; a theme that uses up its tries gives way to the
 * next deal, and the series throws once as many deals have failed as there are themes. One Dice
 * feeds all the steps, so an extra draw anywhere can change the maps that follow.
 */
#include "levelgen/Generator.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "levelgen/Hider.h"
#include "levelgen/ThemeDeck.h"
#include "levelgen/Weaver.h"

namespace levelgen {
namespace {

constexpr int TriesPerTheme = 200;
// A small level draws from the front of its theme, where the most obvious words are.
constexpr int PoolPerWord = 4;

std::vector<std::string> PoolFor(const Recipe& recipe, const Theme& theme) {
  std::vector<std::string> pool = theme.words;
  // Two words draw from the first 8 of the theme. The length filter comes after the cut, so fewer
  // may be left, and Weave gives up if they are fewer than the recipe asks for.
  pool.resize(std::min<size_t>(pool.size(), recipe.words * PoolPerWord));
  std::erase_if(pool, [&](const std::string& word) { return std::ssize(word) > recipe.longestWord; });
  return pool;
}

std::set<std::string> WordSet(const Crossword& crossword) {
  std::set<std::string> texts;
  for (const Word& word : crossword.words) texts.insert(word.text);
  return texts;
}

}  // namespace

Generator::Generator(const std::vector<Theme>& themes, const Lexicon& lexicon, std::uint32_t seed)
    : themes_(themes), lexicon_(lexicon), dice_(seed) {}

std::vector<LevelMap> Generator::MakeSeries(const std::vector<Recipe>& recipes) {
  ThemeDeck deck(themes_, dice_);
  std::vector<LevelMap> maps;
  for (const Recipe& recipe : recipes) {
    std::optional<LevelMap> map;
    // A theme of long words may not make a small level; it gets its turn the next time round.
    for (size_t dealt = 0; !map && dealt < themes_.size(); ++dealt) {
      map = Make(recipe, recipe.theme.empty() ? deck.Deal() : deck.Deal(recipe.theme));
    }
    if (!map) throw std::runtime_error(fmt::format("no theme makes map {}", maps.size() + 1));
    maps.push_back(std::move(*map));
  }
  return maps;
}

std::optional<LevelMap> Generator::Make(const Recipe& recipe, const Theme& theme) {
  for (int attempt = 0; attempt < TriesPerTheme; ++attempt) {
    std::optional<LevelMap> map = TryOnce(recipe, theme);
    // A set of texts ignores where the words stand, so a new layout of used words is refused as
    // well. Failed tries use nothing up.
    if (map && usedWordSets_.insert(WordSet(map->crossword)).second) return map;
  }
  return std::nullopt;
}

std::optional<LevelMap> Generator::TryOnce(const Recipe& recipe, const Theme& theme) {
  const std::optional<Crossword> crossword = Weave(PoolFor(recipe, theme), recipe.words, dice_);
  if (!crossword) return std::nullopt;
  const std::optional<Boards> boards =
      LayBoards(*crossword, recipe.singleBoards, recipe.twofoldBoards, dice_);
  if (!boards) return std::nullopt;

  LevelMap map{
      .theme = theme.title, .type = recipe.type, .crossword = *crossword, .hidden = {}, .boards = *boards};
  if (!HideLetters(map, recipe, theme)) return std::nullopt;
  if (recipe.suits && !recipe.suits(map)) return std::nullopt;
  return map;
}

bool Generator::HideLetters(LevelMap& map, const Recipe& recipe, const Theme& theme) {
  Hider hider(map.crossword, lexicon_, theme, dice_);
  if (!hider.OpenEveryWord()) return false;

  const int cells = static_cast<int>(map.crossword.Cells().count());
  for (int variant = 0; variant < recipe.variants; ++variant) {
    // On 10 cells, 40 and then 44 percent both round down to 4, so a variant that has to be harder
    // asks for at least one more than the last one hid. The Hider only adds, so each variant keeps
    // the gaps of the one before.
    const int wanted = cells * (recipe.hiddenPercent + variant * recipe.percentPerVariant) / 100;
    const bool mustGrow = variant > 0 && recipe.percentPerVariant > 0;
    const int least = mustGrow ? static_cast<int>(hider.Hidden().count()) + 1 : 0;
    if (!hider.HideUpTo(std::max(wanted, least))) return false;
    map.hidden.push_back(hider.Hidden());
  }
  return true;
}

}  // namespace levelgen
