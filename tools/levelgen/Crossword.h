/*
 * Lays down the grid that the generator works on: a cell is one number below 110, so a set of
 * cells is a bitset, and shown and hidden letters come from combining such sets.
 */
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace levelgen {

constexpr int MaxWidth = 11;
constexpr int MaxHeight = 10;
constexpr int LetterCount = 26;

// Cells are numbered row by row through the largest grid.
constexpr int CellCount = MaxWidth * MaxHeight;
// Column 3 of row 2 is 2 * 11 + 3 = 25, and 25 % 11 and 25 / 11 lead back to 3 and 2. An x of 11
// would land in the next row.
constexpr int CellAt(int x, int y) { return y * MaxWidth + x; }
constexpr int ColumnOf(int cell) { return cell % MaxWidth; }
constexpr int RowOf(int cell) { return cell / MaxWidth; }
using CellSet = std::bitset<CellCount>;

// How many of each letter, from A.
using Tray = std::array<int, LetterCount>;

struct Word {
  std::string text;
  int x = 0;
  int y = 0;
  bool across = true;

  int Length() const { return static_cast<int>(text.size()); }
  int X(int place) const { return across ? x + place : x; }
  int Y(int place) const { return across ? y : y + place; }
  int Cell(int place) const { return CellAt(X(place), Y(place)); }
  CellSet Cells() const;
};

struct Crossword {
  std::vector<Word> words;

  int Width() const;
  int Height() const;
  CellSet Cells() const;
  CellSet Crossings() const;
  Tray TrayFor(const CellSet& hidden) const;
};

}  // namespace levelgen
