/*
 * Synthesises single notes from a table of instruments. For each sample Play adds up sine partials
 * and filtered noise, then shapes the sum with an envelope. Breath carries its filter state from
 * one sample to the next, so each note needs its own.
 */
#include "synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

const std::vector<Voice> Voices{
    {"marimba", {{1, 1, 1}, {4, 0.22f, 4}, {10, 0.04f, 9}}},
    {"bell", {{1, 1, 1}, {2, 0.35f, 1.6f}, {3, 0.12f, 2.5f}, {5.4f, 0.06f, 5}}},
    {"harp", {{1, 1, 1}, {2, 0.4f, 1.8f}, {3, 0.16f, 2.6f}, {4, 0.06f, 3.5f}}, 0.008f},
    {"drop", {{1, 1, 1}}},
    {"pad", {{1, 1, 1}, {1.003f, 0.5f, 1}, {2, 0.14f, 1}}, 0, 0, true},
    {"wood", {{1, 1, 1.5f}, {2.3f, 0.5f, 2.5f}}, 0.002f, 1.2f},
    {"metal", {{1, 0.7f, 1}, {1.47f, 0.6f, 1.3f}, {2.09f, 0.4f, 1.8f}}, 0.002f, 0.5f},
    {"air", {}, 0, 2, true},
};

// A resonant band-pass over white noise.
class Breath {
 public:
  // The pitch is capped at 3150 Hz, a seventh of the sample rate, because this kind of filter
  // turns unstable as step grows. The update of band_ uses the low_ just computed.
  float Next(double hertz) {
    const double step = 2 * std::sin(Turn / 2 * std::min(hertz, SampleRate / 7.0) / SampleRate);
    const double white = static_cast<double>(dice_()) / std::minstd_rand::max() * 2 - 1;
    low_ += step * band_;
    band_ += step * (white - low_ - 0.6 * band_);
    return static_cast<float>(band_ * 0.5);
  }

 private:
  std::minstd_rand dice_;
  double low_ = 0, band_ = 0;
};

}  // namespace

const Voice* Voice::Find(std::string_view name) {
  const auto found = std::ranges::find(Voices, name, &Voice::name);
  return found == Voices.end() ? nullptr : &*found;
}

Samples Voice::Play(double fromHertz, double toHertz, double seconds) const {
  constexpr double Decay = 4.5;
  Samples samples(static_cast<size_t>(seconds * SampleRate));
  // The generator starts from its default seed, so the same note gives the same samples each time.
  Breath breath;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double share = static_cast<double>(i) / samples.size();
    // Glides by equal ratios, not equal steps: from 440 to 880 Hz, the pitch halfway is about 622
    // Hz.
    const double hertz = fromHertz * std::pow(toHertz / fromHertz, share);
    const auto left = [&](double damping) { return sustains ? 1 : std::exp(-Decay * damping * share); };
    // Adding up the phase keeps the wave unbroken while the pitch moves.
    phase += Turn * hertz / SampleRate;

    double value = noise > 0 ? noise * breath.Next(hertz) * left(2) : 0;
    for (const Partial& partial : partials) {
      // Leaves out partials from about 10 kHz up; beyond half the sample rate they would fold back
      // as false tones.
      if (hertz * partial.ratio < SampleRate / 2.2)
        value += partial.level * std::sin(phase * partial.ratio) * left(partial.damping);
    }
    // Struck notes rise over attackSeconds and fade out in their last tenth. Sustained ones never
    // divide by attackSeconds, which pad and air set to 0.
    const double envelope = sustains ? std::pow(std::sin(share * Turn / 2), 2)
                                     : std::min({1.0, share * seconds / attackSeconds, (1 - share) * 10});
    samples[i] = static_cast<float>(value * envelope);
  }
  return samples;
}

}  // namespace synth
