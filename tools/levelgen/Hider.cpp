/*
 * Picks the letters that the player has to place. A cell is hidden if every word still shows
 * enough, the tray stays small and the solver proves a single solution; otherwise it stays for
 * good. OpenEveryWord has to come first, as HideUpTo may use up the cells that it needs, and after
 * that rising counts extend the same hidden set.
 */
#include "levelgen/Hider.h"

#include <algorithm>
#include <numeric>

#include "levelgen/Solver.h"

namespace levelgen {
namespace {

// A word shows a letter for every four that it has, or there is nothing to start from.
constexpr int LettersPerShown = 4;
// The first letter is the best clue, so in two words of three it goes last.
constexpr int FirstLetterOdds = 3;

}  // namespace

Hider::Hider(const Crossword& crossword, const Lexicon& lexicon, const Theme& theme, Dice& dice)
    : crossword_(crossword), lexicon_(lexicon), theme_(theme), dice_(dice), untried_(crossword.Cells()) {}

bool Hider::OpenEveryWord() {
  const CellSet unshared = ~crossword_.Crossings();
  return std::ranges::all_of(crossword_.words, [&](const Word& word) { return HideOneOf(word, unshared); });
}

bool Hider::HideUpTo(int count) {
  while (static_cast<int>(hidden_.count()) < count) {
    const Word* word = MostShownWord();
    if (!word) return false;
    HideOneOf(*word, word->Cells());
  }
  return true;
}

bool Hider::HideOneOf(const Word& word, const CellSet& allowed) {
  std::vector<int> places(word.Length() - 1);
  std::iota(places.begin(), places.end(), 1);
  dice_.Shuffle(places);
  const bool keepFirst = dice_.Below(FirstLetterOdds) != 0;
  // The list holds all places but the first, so Below(Length()) can put place 0 anywhere from the
  // very front to the very end.
  places.insert(keepFirst ? places.end() : places.begin() + dice_.Below(word.Length()), 0);

  for (int place : places) {
    const int cell = word.Cell(place);
    if (!allowed[cell] || !untried_[cell]) continue;
    // Cleared for hidden and refused cells alike, so each round of HideUpTo uses up at least one
    // cell and its loop ends.
    untried_.reset(cell);
    if (!IsFair(CellSet(hidden_).set(cell))) continue;
    hidden_.set(cell);
    return true;
  }
  return false;
}

bool Hider::IsFair(const CellSet& hidden) const {
  const auto showsEnough = [&](const Word& word) {
    // Five letters need two shown, as 1 * 4 falls short of 5 and 2 * 4 does not; four letters need
    // one.
    return static_cast<int>((word.Cells() & ~hidden).count()) * LettersPerShown >= word.Length();
  };
  const auto trayLetters =
      std::ranges::count_if(crossword_.TrayFor(hidden), [](int count) { return count > 0; });
  // The cheap tests come first, since Judge may search for thousands of steps.
  return trayLetters <= MostTrayLetters && std::ranges::all_of(crossword_.words, showsEnough) &&
         Judge(crossword_, hidden, lexicon_, theme_) == Verdict::Unique;
}

const Word* Hider::MostShownWord() const {
  const Word* best = nullptr;
  double bestShare = 0;
  for (const Word& word : crossword_.words) {
    const CellSet cells = word.Cells();
    const double share = static_cast<double>((cells & ~hidden_).count()) / word.Length();
    if ((cells & untried_).none() || share <= bestShare) continue;
    best = &word;
    bestShare = share;
  }
  return best;
}

}  // namespace levelgen
