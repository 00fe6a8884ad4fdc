/*
 * Builds a 44-byte header followed by the samples as 16-bit numbers.
 */
#include "synth/Wave.h"

#include <cmath>
#include <cstdint>

namespace synth {

std::string ToWave(const Samples& samples) {
  constexpr int BytesPerSample = 2;
  std::string bytes;
  // Lowest byte first, as the format requires: 22050 in 4 bytes becomes 22 56 00 00 in hex.
  const auto put = [&](int64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  const int64_t dataSize = std::ssize(samples) * BytesPerSample;

  bytes += "RIFF";
  // Counts what follows this field: the other 36 bytes of the header and the data.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of the format.
  put(1, 2);   // Uncompressed.
  put(1, 2);   // Channels.
  put(SampleRate, 4);
  put(SampleRate * BytesPerSample, 4);
  put(BytesPerSample, 2);
  put(8 * BytesPerSample, 2);
  bytes += "data";
  put(dataSize, 4);
  // Samples must lie within -1 to 1, or the two bytes kept would wrap.
  for (const float sample : samples) put(std::lround(sample * INT16_MAX), BytesPerSample);
  return bytes;
}

}  // namespace synth
