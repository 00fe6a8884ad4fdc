#pragma once

#include <string>

#include "synth/Voice.h"

namespace synth {

// The bytes of a mono 16-bit WAV file.
std::string ToWave(const Samples& samples);

}  // namespace synth
