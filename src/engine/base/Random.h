#pragma once

#include <cstdint>

// The game's chance. Unless the host seeds it, every run differs.
namespace engine::Random {

void Seed(uint64_t seed);
// A non-negative seed for a generator of one's own.
int FreshSeed();
// From min up to but not including max; min when the range is empty.
int Range(int min, int max);
// From min to max.
float Range(float min, float max);

}  // namespace engine::Random
