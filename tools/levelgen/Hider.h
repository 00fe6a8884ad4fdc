#pragma once

#include "levelgen/Crossword.h"
#include "levelgen/Dice.h"
#include "levelgen/Lexicon.h"
#include "levelgen/Theme.h"

namespace levelgen {

constexpr int MostTrayLetters = 14;

// Hides a crossword's letters one at a time, evenly across its words, as far as it keeps one solution.
class Hider {
 public:
  Hider(const Crossword& crossword, const Lexicon& lexicon, const Theme& theme, Dice& dice);

  // Gives each word a gap that no other word fills for it.
  bool OpenEveryWord();
  // False when fewer than `count` letters can go.
  bool HideUpTo(int count);
  const CellSet& Hidden() const { return hidden_; }

 private:
  bool HideOneOf(const Word& word, const CellSet& allowed);
  bool IsFair(const CellSet& hidden) const;
  const Word* MostShownWord() const;

  const Crossword& crossword_;
  const Lexicon& lexicon_;
  const Theme& theme_;
  Dice& dice_;
  CellSet hidden_;
  // A letter that had to stay once has to stay when even fewer are shown.
  CellSet untried_;
};

}  // namespace levelgen
