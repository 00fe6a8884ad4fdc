/*
 * Works out sizes, cells and letters from the placed words. Cells are kept as bit sets, so that
 * unions and crossings are plain bit operations.
 */
#include "levelgen/Crossword.h"

#include <algorithm>

namespace levelgen {

CellSet Word::Cells() const {
  CellSet cells;
  for (int place = 0; place < Length(); ++place) cells.set(Cell(place));
  return cells;
}

int Crossword::Width() const {
  int width = 0;
  // The last letter's column counts from 0, hence the one added. With no words the width is 0.
  for (const Word& word : words) width = std::max(width, word.X(word.Length() - 1) + 1);
  return width;
}

int Crossword::Height() const {
  int height = 0;
  for (const Word& word : words) height = std::max(height, word.Y(word.Length() - 1) + 1);
  return height;
}

CellSet Crossword::Cells() const {
  CellSet cells;
  for (const Word& word : words) cells |= word.Cells();
  return cells;
}

CellSet Crossword::Crossings() const {
  CellSet across, down;
  for (const Word& word : words) (word.across ? across : down) |= word.Cells();
  // A crossing is a cell used by both an across and a down word.
  return across & down;
}

Tray Crossword::TrayFor(const CellSet& hidden) const {
  Tray tray{};
  CellSet uncounted = hidden;
  for (const Word& word : words) {
    for (int place = 0; place < word.Length(); ++place) {
      // A crossing belongs to two words but is one letter to find, so its cell is struck off once
      // counted. With CAT and TOE crossing at a hidden T, the tray gets one T. The letters must be
      // capitals A to Z, as A is index 0.
      if (uncounted[word.Cell(place)]) ++tray[word.text[place] - 'A'];
      uncounted.reset(word.Cell(place));
    }
  }
  return tray;
}

}  // namespace levelgen
