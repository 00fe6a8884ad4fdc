/*
 * Writes a map as one line of JSON, built from the inside out: words, cells and boards become text
 * first and are then joined with commas. Each hidden set gives one entry of "diff", and each entry
 * repeats the same boards.
 */
#include "levelgen/LevelMap.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace levelgen {
namespace {

std::string WordText(const Word& word) {
  // Doubled braces print as single ones: CAT going across from column 2, row 3 becomes
  // {"w":"CAT","x":2,"y":3,"d":1}.
  return fmt::format(R"({{"w":"{}","x":{},"y":{},"d":{}}})", word.text, word.x, word.y, word.across ? 1 : 0);
}

std::string BoardsMember(const Boards& boards) {
  std::vector<std::string> lists;
  if (!boards.single.empty()) lists.push_back(fmt::format(R"("ol":[{}])", fmt::join(boards.single, ",")));
  if (!boards.twofold.empty()) lists.push_back(fmt::format(R"("tl":[{}])", fmt::join(boards.twofold, ",")));
  // The comma is part of the text, so that a map without boards adds nothing after "pre".
  return lists.empty() ? "" : fmt::format(R"(,"blockIdx":{{{}}})", fmt::join(lists, ","));
}

std::string VariantText(const CellSet& shown, const Boards& boards) {
  std::vector<std::string> cells;
  for (int cell = 0; cell < CellCount; ++cell) {
    if (shown[cell]) cells.push_back(fmt::format(R"({{"x":{},"y":{}}})", ColumnOf(cell), RowOf(cell)));
  }
  return fmt::format(R"({{"pre":[{}]{}}})", fmt::join(cells, ","), BoardsMember(boards));
}

}  // namespace

std::string MapText(const LevelMap& map) {
  const Crossword& crossword = map.crossword;
  std::vector<std::string> words, variants;
  for (const Word& word : crossword.words) words.push_back(WordText(word));
  // The inverted set alone would also list the empty cells between the words.
  for (const CellSet& hidden : map.hidden)
    variants.push_back(VariantText(crossword.Cells() & ~hidden, map.boards));
  return fmt::format(R"({{"width":{},"height":{},"t":{},"wordInfos":[{}],"diff":[{}]}})", crossword.Width(),
                     crossword.Height(), static_cast<int>(map.type), fmt::join(words, ","),
                     fmt::join(variants, ","));
}

}  // namespace levelgen
