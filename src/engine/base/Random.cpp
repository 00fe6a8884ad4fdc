/*
 * Draws every number from one shared 64-bit generator, so seeding it or restoring its saved state
 * repeats the whole sequence of later calls, provided that they come in the same order.
 */
#include "engine/base/Random.h"

#include <random>
#include <sstream>

#include "engine/base/RandomState.h"

namespace engine::Random {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(uint64_t seed) { Generator().seed(seed); }

std::string State() { return (std::ostringstream() << Generator()).str(); }
void SetState(const std::string& state) { std::istringstream(state) >> Generator(); }

// The top 31 bits always fit a non-negative int.
int FreshSeed() { return static_cast<int>(Generator()() >> 33); }

// The standard distributions differ between libraries, and a seed must repeat everywhere.
int Range(int min, int max) {
  // An empty range draws nothing, so it does not advance the sequence.
  if (max <= min) return min;
  // Widened first, because max - min can overflow an int. Range(3, 6) has count 3 and yields 3, 4
  // or 5.
  const uint64_t count = int64_t{max} - min;
  return static_cast<int>(min + static_cast<int64_t>(Generator()() % count));
}

float Range(float min, float max) {
  constexpr int Bits = 24;
  // A float holds 24 bits exactly; dividing by the largest such value makes both 0 and 1
  // reachable.
  const float share = static_cast<float>(Generator()() >> (64 - Bits)) / ((1 << Bits) - 1);
  return min + (max - min) * share;
}

}  // namespace engine::Random
