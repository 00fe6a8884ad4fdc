/*
 * Two linear congruential generators with the same constants, one stepping in 32-bit integers and
 * one in doubles. Each rnd() call advances Seed, so the order of calls decides the results.
 */
#include "core/SeededRandom.h"

namespace Corvane {
namespace {

constexpr int Multiplier = 9301;
constexpr int Increment = 49297;
constexpr int Modulus = 233280;

}  // namespace

// The product overflows in ordinary play and is meant to wrap.
double Random::rnd() {
  // Multiplied as unsigned, where wrapping is defined, then read as signed; abs undoes a negative
  // remainder. Seed 1 becomes 58598, so rnd() gives about 0.251 and Range(0, 4) gives 1.
  Seed = std::abs(static_cast<int32_t>(static_cast<uint32_t>(Seed) * Multiplier + Increment) % Modulus);
  return static_cast<double>(Seed) / Modulus;
}

int Random::Range(int lower, int upper) {
  return lower + static_cast<int>(std::floor(rnd() * (upper - lower)));
}

double InclusiveRandom::rnd() {
  Seed = std::abs(std::fmod(Seed * Multiplier + Increment, Modulus));
  return Seed / Modulus;
}

int InclusiveRandom::Range(int lower, int upper) {
  return lower + static_cast<int>(std::floor(rnd() * (upper - lower + 1)));
}

}  // namespace Corvane
