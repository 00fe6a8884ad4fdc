/*
 * Checks that both word lists are long enough and hold only words of five letters from A to Z.
 */
#include "data/tables/WordDayTables.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

constexpr int WordLength = 5;
constexpr int FewestWords = 1000;

template <class Row>
void CheckList(const Sheet<Row>& words) {
  words.Expect(words.Size() >= FewestWords, "1000 or more words");
  const auto isCapital = [](char letter) { return IsBetween(letter, 'A', 'Z'); };
  for (const Row& row : words) {
    // The length test is needed as well, since all_of is true for an empty word.
    words.Expect(row, row.Word.size() == WordLength && std::ranges::all_of(row.Word, isCapital),
                 "five capitals");
  }
}

}  // namespace

void CheckWords(const Content& content) {
  CheckList(content.Open<WordDayValidTable>());
  CheckList(content.Open<WordDayInvalidTable>());
}

}  // namespace pack
