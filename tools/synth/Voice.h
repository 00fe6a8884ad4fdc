#pragma once

#include <string_view>
#include <vector>

namespace synth {

inline constexpr int SampleRate = 22050;
using Samples = std::vector<float>;

// An instrument: a few decaying overtones, with some breath of noise.
struct Voice {
  struct Partial {
    float ratio, level;
    // How much faster than the note itself it dies away.
    float damping;
  };

  std::string_view name;
  std::vector<Partial> partials;
  float attackSeconds = 0.004f;
  // The level of noise, filtered around the pitch.
  float noise = 0;
  // Swells and fades instead of being struck.
  bool sustains = false;

  // Null for an unknown name.
  static const Voice* Find(std::string_view name);
  // Glides from one pitch to the other, and starts and ends in silence.
  Samples Play(double fromHertz, double toHertz, double seconds) const;
};

}  // namespace synth
