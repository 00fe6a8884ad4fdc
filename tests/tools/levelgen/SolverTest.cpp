/*
 * Checks the verdict of Judge on one small crossword, Arch, in two ways. A table of cases sets
 * hidden cells against a tiny lexicon, and a sweep compares Judge with a brute-force search. Both
 * name cells by x and y through CellsAt, with y running downwards.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "levelgen/Solver.h"

namespace levelgen {
namespace {

CellSet CellsAt(std::initializer_list<std::pair<int, int>> places) {
  CellSet cells;
  for (const auto& [x, y] : places) cells.set(CellAt(x, y));
  return cells;
}

// C A T
// O . O
// W . P
const Crossword Arch{{{"CAT", 0, 0, true}, {"COW", 0, 0, false}, {"TOP", 2, 0, false}}};

// Swapping the ends turns COW and TOP into COP and TOW. With only CAT, COP and TOP known, both end
// cells would need the single P, so the verdict is Unique.
TEST(Solver, FindsASecondSolutionOnlyWhenEveryWordAndTheTrayAllowIt) {
  const CellSet ends = CellsAt({{0, 2}, {2, 2}});
  const CellSet corners = CellsAt({{0, 0}, {2, 0}});
  const struct {
    const char* why;
    CellSet hidden;
    std::vector<std::string> lexicon;
    std::vector<std::string> theme;
    Verdict verdict;
  } cases[] = {
      {"two letters can swap", ends, {"CAT", "COP", "TOW"}, {}, Verdict::Ambiguous},
      {"the swap spoils one word", ends, {"CAT", "COP"}, {}, Verdict::Unique},
      {"the theme supplies that word", ends, {"CAT", "COP"}, {"TOW"}, Verdict::Ambiguous},
      {"the tray lacks the letters", ends, {"CAT", "COT", "TOY"}, {}, Verdict::Unique},
      {"the tray has one P, not two", ends, {"CAT", "COP", "TOP"}, {}, Verdict::Unique},
      {"the crossing word forbids the swap", corners, {"CAT", "TOW", "COP"}, {}, Verdict::Unique},
      {"the crossing word allows the swap", corners, {"TAC", "TOW", "COP"}, {}, Verdict::Ambiguous},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Judge(Arch, test.hidden, Lexicon(test.lexicon), {"", test.theme}), test.verdict) << test.why;
  }
}

// Walks the distinct orders of the hidden letters, wrapping past the last to the first, until the
// answer comes round again. WP is the last order of its letters, so the first step wraps to PW and
// the second ends the loop. Equal letters add no order, and a tray of one letter or none gives
// false at once.
bool AnotherPlacementSpellsWords(const Crossword& crossword, const CellSet& hidden, const Lexicon& lexicon) {
  std::string grid(CellCount, ' '), answer;
  for (const Word& word : crossword.words) {
    for (int place = 0; place < word.Length(); ++place) grid[word.Cell(place)] = word.text[place];
  }
  for (int cell = 0; cell < CellCount; ++cell) {
    if (hidden[cell]) answer += grid[cell];
  }
  const auto isWord = [&](const Word& word) {
    std::string text;
    for (int place = 0; place < word.Length(); ++place) text += grid[word.Cell(place)];
    return !lexicon.Matching(text).empty();
  };
  std::string tray = answer;
  for (std::ranges::next_permutation(tray); tray != answer; std::ranges::next_permutation(tray)) {
    for (int cell = 0, next = 0; cell < CellCount; ++cell) {
      if (hidden[cell]) grid[cell] = tray[next++];
    }
    if (std::ranges::all_of(crossword.words, isWord)) return true;
  }
  return false;
}

TEST(Solver, AgreesWithTryingEveryPlacement) {
  const Lexicon lexicon = Lexicon::Read(Lexicon::SystemList);
  const std::vector<std::pair<int, int>> places = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
  // Each bit hides one of the seven filled cells, which makes 128 sets; choice 96 sets bits 5 and
  // 6 and so hides W and P.
  for (int choice = 0; choice < 1 << places.size(); ++choice) {
    CellSet hidden;
    for (size_t bit = 0; bit < places.size(); ++bit) {
      if (choice >> bit & 1) hidden |= CellsAt({places[bit]});
    }
    const bool ambiguous = AnotherPlacementSpellsWords(Arch, hidden, lexicon);
    EXPECT_EQ(Judge(Arch, hidden, lexicon, {}), ambiguous ? Verdict::Ambiguous : Verdict::Unique) << choice;
  }
}

}  // namespace
}  // namespace levelgen
