#pragma once

#include "core/Prelude.h"

namespace RandomHelper {

inline constexpr int FreshSeed = -1;

// Distinct indices, best first. A weight is a head start, not a proportional chance.
// Asked for none, or for more than there are, it answers the weights themselves.
std::vector<int> GetRandomList(const std::vector<int>& weights, int count, int seed = FreshSeed);
int GetRandomSeed();

}  // namespace RandomHelper
