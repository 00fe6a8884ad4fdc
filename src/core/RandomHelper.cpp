/*
 * Picks indices by weight plus a random bonus. Each weight gets a score, the indices are sorted by
 * score, and the first `count` of them are the answer.
 */
#include "core/RandomHelper.h"

#include <random>

std::vector<int> RandomHelper::GetRandomList(const std::vector<int>& weights, int count, int seed) {
  if (count <= 0 || count > std::ssize(weights)) return weights;

  // At least 1, as it is the divisor below; summed in 64 bits so that large weights don't
  // overflow.
  const int64_t total = std::max<int64_t>(1, std::accumulate(weights.begin(), weights.end(), int64_t{0}));
  std::mt19937 generator(seed == FreshSeed ? GetRandomSeed() : seed);
  std::vector<int64_t> scores;
  for (const int weight : weights) {
    // With weights 3, 7 and 0 the total is 10, so the first scores from 4 to 13 and the second
    // from 8 to 17. A zero weight stays at 0, behind the positive ones, and draws no number.
    scores.push_back(weight == 0 ? 0 : weight + static_cast<int64_t>(generator()) % total + 1);
  }

  std::vector<int> indices(weights.size());
  std::iota(indices.begin(), indices.end(), 0);
  std::ranges::stable_sort(indices, std::greater(), [&](int index) { return scores[index]; });
  indices.resize(count);
  return indices;
}

// From the engine's source, so that a seeded run repeats.
int RandomHelper::GetRandomSeed() { return Random::FreshSeed(); }
