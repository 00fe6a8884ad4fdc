/*
 * Builds crosswords by adding one crossing word after another and keeps the best-scoring of 40
 * tries. Weave fixes the first word; WeaveOnce then has the Loom list legal placements for a few
 * shuffled words, adds the best one and repeats until the count is reached or nothing fits. Scores
 * reward crossings and punish empty cells and lopsided grids. Coordinates may be negative while
 * the Loom grows, and only Finish moves the grid to start at 0, 0.
 */
#include "levelgen/Weaver.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace levelgen {
namespace {

constexpr int Tries = 40;
// Weighing the whole pool at each step would always pick its shortest words.
constexpr int WordsWeighedPerStep = 3;
// What one more crossing is worth, in empty cells.
constexpr int CrossingWorth = 10;

// A crossword that grows from the origin in every direction.
class Loom {
 public:
  int WordCount() const { return static_cast<int>(words_.size()); }
  // Three crossings in a 7 by 5 grid with 20 filled cells score 3 * 10 - (35 - 20 + 2 * 2) = 11.
  int Score() const { return crossings_ * CrossingWorth - bounds_.Waste(cells_); }

  void Add(const Word& word) {
    for (int place = 0; place < word.Length(); ++place) {
      Spot& spot = spots_[Index(word.X(place), word.Y(place))];
      // Must come before the letter is set, because an empty spot is what tells a new cell from a
      // crossing.
      ++(spot.letter ? crossings_ : cells_);
      spot.letter = word.text[place];
      (word.across ? spot.across : spot.down) = true;
    }
    bounds_ = bounds_.With(word);
    words_.push_back(word);
  }

  // Every legal way to cross a word that is already there.
  std::vector<Word> Placements(const std::string& text) const {
    std::vector<Word> found;
    for (const Word& anchor : words_) {
      for (int at = 0; at < anchor.Length(); ++at) {
        for (int place = 0; place < std::ssize(text); ++place) {
          if (text[place] != anchor.text[at]) continue;
          // The new word runs the other way and starts far enough back for the letters to meet:
          // with place 2 on an across anchor in row 0, it starts in row -2.
          const Word word = anchor.across ? Word{text, anchor.X(at), anchor.y - place, false}
                                          : Word{text, anchor.x - place, anchor.Y(at), true};
          if (Accepts(word)) found.push_back(word);
        }
      }
    }
    return found;
  }

  // Gives what Score would return after Add, without copying the Loom, so the two must change
  // together. A shared letter counts as a crossing and adds no cell.
  int ScoreWith(const Word& word) const {
    int shared = 0;
    for (int place = 0; place < word.Length(); ++place) shared += IsTaken(word.X(place), word.Y(place));
    return (crossings_ + shared) * CrossingWorth - bounds_.With(word).Waste(cells_ + word.Length() - shared);
  }

  Crossword Finish() const {
    Crossword crossword{words_};
    for (Word& word : crossword.words) {
      word.x -= bounds_.left;
      word.y -= bounds_.top;
    }
    // False sorts before true, so of two words that start in the same cell the across word comes
    // first.
    std::ranges::sort(crossword.words, {},
                      [](const Word& word) { return std::tuple(word.y, word.x, !word.across); });
    return crossword;
  }

 private:
  struct Spot {
    char letter = 0;
    bool across = false;
    bool down = false;
  };

  struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    // The longer side sets the size of the cells on screen, so a lopsided grid wastes room too.
    int Waste(int cells) const { return Width() * Height() - cells + 2 * std::abs(Width() - Height()); }
    Bounds With(const Word& word) const {
      const int last = word.Length() - 1;
      return {std::min(left, word.x), std::min(top, word.y), std::max(right, word.X(last)),
              std::max(bottom, word.Y(last))};
    }
  };

  // The first word starts at the origin and the grid is at most 11 wide, so letters lie within -10
  // to 10 and the tests of neighbours reach one further. Accepts checks the size first to keep
  // Index in range.
  static constexpr int Reach = MaxWidth;
  static constexpr int Side = 2 * Reach + 1;
  static int Index(int x, int y) { return (y + Reach) * Side + x + Reach; }

  bool IsTaken(int x, int y) const { return spots_[Index(x, y)].letter != 0; }

  bool Accepts(const Word& word) const {
    const Bounds grown = bounds_.With(word);
    if (grown.Width() > MaxWidth || grown.Height() > MaxHeight) return false;
    // A letter right before or after would make the word longer than its text.
    if (IsTaken(word.X(-1), word.Y(-1)) || IsTaken(word.X(word.Length()), word.Y(word.Length())))
      return false;
    for (int place = 0; place < word.Length(); ++place) {
      if (!AcceptsLetter(word.text[place], word.X(place), word.Y(place), word.across)) return false;
    }
    return true;
  }

  bool AcceptsLetter(char letter, int x, int y, bool across) const {
    const Spot& spot = spots_[Index(x, y)];
    // A word in the same direction must not own the cell already, or the two would overlap along
    // one line.
    if (spot.letter) return spot.letter == letter && !(across ? spot.across : spot.down);
    // A new letter may not touch others at its sides, where it would form a word that was never
    // placed.
    return across ? !IsTaken(x, y - 1) && !IsTaken(x, y + 1) : !IsTaken(x - 1, y) && !IsTaken(x + 1, y);
  }

  std::array<Spot, Side * Side> spots_{};
  std::vector<Word> words_;
  Bounds bounds_;
  int cells_ = 0;
  int crossings_ = 0;
};

std::optional<Word> BestNextWord(const Loom& loom, const std::vector<std::string>& pool) {
  std::optional<Word> best;
  int bestScore = INT_MIN;
  int weighed = 0;
  for (const std::string& text : pool) {
    const std::vector<Word> placements = loom.Placements(text);
    for (const Word& word : placements) {
      const int score = loom.ScoreWith(word);
      if (score <= bestScore) continue;
      best = word;
      bestScore = score;
    }
    // Words without a placement do not count towards the three, so the whole pool is searched
    // before giving up.
    if (!placements.empty() && ++weighed == WordsWeighedPerStep) break;
  }
  return best;
}

std::optional<Loom> WeaveOnce(const std::string& first, std::vector<std::string> pool, int count,
                              Dice& dice) {
  Loom loom;
  loom.Add({first, 0, 0, dice.Below(2) == 0});
  while (loom.WordCount() < count) {
    dice.Shuffle(pool);
    const std::optional<Word> next = BestNextWord(loom, pool);
    if (!next) return std::nullopt;
    loom.Add(*next);
    // The pool is this try's own copy, so a text is used once here and is back for the next try.
    std::erase(pool, next->text);
  }
  return loom;
}

}  // namespace

std::optional<Crossword> Weave(std::vector<std::string> pool, int count, Dice& dice) {
  if (std::ssize(pool) < count) return std::nullopt;
  // All tries share a first word, or the contest between them would weed out every long one.
  dice.Shuffle(pool);
  const std::string first = pool.back();
  pool.pop_back();

  std::optional<Loom> best;
  for (int attempt = 0; attempt < Tries; ++attempt) {
    std::optional<Loom> loom = WeaveOnce(first, pool, count, dice);
    if (loom && (!best || loom->Score() > best->Score())) best = std::move(loom);
  }
  if (!best) return std::nullopt;
  return best->Finish();
}

}  // namespace levelgen
