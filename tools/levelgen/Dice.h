#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace levelgen {

// The standard fixes the engine's output but not its distributions', so those are avoided.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  int Below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(bound)); }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
      std::swap(items[count - 1], items[Below(count)]);
    }
  }

 private:
  std::mt19937 engine_;
};

}  // namespace levelgen
