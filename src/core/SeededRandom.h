#pragma once

#include "core/Prelude.h"

namespace Corvane {

// Seeded with a level's id, so that the level's chances fall the same way each time.
class Random {
 public:
  explicit Random(int seed = 0) : Seed(seed) {}

  // From 0 up to but not including 1.
  double rnd();
  // From lower up to but not including upper.
  int Range(int lower, int upper);

  template <class T>
  std::vector<T>& Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Range(0, n)], list[n - 1]);
    return list;
  }

  int Seed;
};

// The core library's twin, which counts in doubles and includes the upper bound.
class InclusiveRandom {
 public:
  explicit InclusiveRandom(double seed) : Seed(seed) {}

  double rnd();
  int Range(int lower, int upper);

  template <class T>
  std::vector<T>& Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Range(i, count - 1)]);
    return list;
  }

  double Seed;
};

}  // namespace Corvane
