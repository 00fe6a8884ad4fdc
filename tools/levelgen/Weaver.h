#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levelgen/Crossword.h"
#include "levelgen/Dice.h"

namespace levelgen {

// The most compact of several tries at one connected crossword of `count` words from the pool, in
// reading order. Words touch only where they cross.
std::optional<Crossword> Weave(std::vector<std::string> pool, int count, Dice& dice);

}  // namespace levelgen
