/*
 * Tests whether a puzzle has one solution by trying to build another. Judge turns each word into a
 * slot with the texts that match its shown letters; Search fills the slots one by one, narrowing
 * the rest by the letters placed and those left in the tray. A full grid that differs from the
 * crossword in some word ends the search as Ambiguous, while dead ends and the crossword itself
 * return Unique, meaning that nothing was found against it on that branch.
 */
#include "levelgen/Solver.h"

#include <algorithm>

namespace levelgen {
namespace {

// A puzzle that takes longer than this to prove would be no fun either.
constexpr int StepBudget = 20'000;

// A word's place in the grid, with what might still go there.
struct Slot {
  const Word* word;
  std::vector<std::string_view> candidates;
};

struct Position {
  std::array<char, CellCount> letters;
  Tray tray;

  bool Fits(const Word& word, std::string_view text) const {
    Tray left = tray;
    for (int place = 0; place < word.Length(); ++place) {
      const char present = letters[word.Cell(place)];
      // Letters for gaps are taken from a copy of the tray, so a text that needs two E's fails
      // when only one is left.
      if (present == Gap ? --left[text[place] - 'A'] < 0 : present != text[place]) return false;
    }
    return true;
  }

  Position With(const Word& word, std::string_view text) const {
    Position next = *this;
    for (int place = 0; place < word.Length(); ++place) {
      char& letter = next.letters[word.Cell(place)];
      if (letter == Gap) --next.tray[text[place] - 'A'];
      letter = text[place];
    }
    return next;
  }
};

// Depth first, always filling the slot with the fewest candidates.
Verdict Search(const Position& position, std::vector<Slot> open, bool strayed, int& stepsLeft) {
  if (open.empty()) return strayed ? Verdict::Ambiguous : Verdict::Unique;
  // The count is shared by reference between all branches, so it bounds the whole search and not
  // its depth.
  if (--stepsLeft < 0) return Verdict::TooOpenToProve;

  for (Slot& slot : open) {
    std::erase_if(slot.candidates, [&](std::string_view text) { return !position.Fits(*slot.word, text); });
    if (slot.candidates.empty()) return Verdict::Unique;
  }
  const auto tightest =
      std::ranges::min_element(open, {}, [](const Slot& slot) { return slot.candidates.size(); });
  const Slot slot = std::move(*tightest);
  open.erase(tightest);

  for (std::string_view text : slot.candidates) {
    // Each call gets its own copy of the open slots, so what one branch strikes out is still there
    // for the next.
    const Verdict verdict =
        Search(position.With(*slot.word, text), open, strayed || text != slot.word->text, stepsLeft);
    if (verdict != Verdict::Unique) return verdict;
  }
  return Verdict::Unique;
}

std::vector<std::string_view> Candidates(std::string_view pattern, const Lexicon& lexicon,
                                         const Theme& theme) {
  std::vector<std::string_view> found = lexicon.Matching(pattern);
  for (const std::string& word : theme.words) {
    if (Matches(word, pattern) && std::ranges::find(found, word) == found.end()) found.push_back(word);
  }
  return found;
}

}  // namespace

Verdict Judge(const Crossword& crossword, const CellSet& hidden, const Lexicon& lexicon, const Theme& theme) {
  Position start{.letters = {}, .tray = crossword.TrayFor(hidden)};
  std::vector<Slot> slots;
  for (const Word& word : crossword.words) {
    std::string pattern = word.text;
    for (int place = 0; place < word.Length(); ++place) {
      if (hidden[word.Cell(place)]) pattern[place] = Gap;
      // A crossing is written by both words with the same result, because hiding goes by cell.
      // Cells outside the words stay 0 and are not read.
      start.letters[word.Cell(place)] = pattern[place];
    }
    slots.push_back({&word, Candidates(pattern, lexicon, theme)});
  }
  int stepsLeft = StepBudget;
  return Search(start, std::move(slots), false, stepsLeft);
}

}  // namespace levelgen
