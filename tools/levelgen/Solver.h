#pragma once

#include "levelgen/Crossword.h"
#include "levelgen/Lexicon.h"
#include "levelgen/Theme.h"

namespace levelgen {

enum class Verdict { Unique, Ambiguous, TooOpenToProve };

// Looks for a second way to place the hidden letters so that every word is in the lexicon or the theme.
Verdict Judge(const Crossword& crossword, const CellSet& hidden, const Lexicon& lexicon, const Theme& theme);

}  // namespace levelgen
