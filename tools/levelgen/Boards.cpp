/*
 * Picks words to lie under boards in one pass over a shuffled order, never going back on a choice.
 * The dice decide the order, so the same crossword can give different boards.
 */
#include "levelgen/Boards.h"

#include <algorithm>
#include <numeric>

namespace levelgen {

std::optional<Boards> LayBoards(const Crossword& crossword, int single, int twofold, Dice& dice) {
  std::vector<int> order(crossword.words.size());
  std::iota(order.begin(), order.end(), 0);
  dice.Shuffle(order);

  const CellSet crossings = crossword.Crossings();
  Boards boards;
  CellSet covered;
  for (int index : order) {
    const CellSet cells = crossword.words[index].Cells();
    // A word that shares a cell with one already chosen is passed over.
    if ((cells & covered).any()) continue;
    // Tried first, as it asks for more: at least two of the word's cells must be crossings. When
    // the twofold places are full, such a word can still take a single one.
    if (std::ssize(boards.twofold) < twofold && (cells & crossings).count() >= 2) {
      boards.twofold.push_back(index);
    } else if (std::ssize(boards.single) < single) {
      boards.single.push_back(index);
    } else {
      continue;
    }
    covered |= cells;
  }
  if (std::ssize(boards.single) < single || std::ssize(boards.twofold) < twofold) return std::nullopt;
  std::ranges::sort(boards.single);
  std::ranges::sort(boards.twofold);
  return boards;
}

}  // namespace levelgen
