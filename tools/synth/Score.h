#pragma once

#include <istream>
#include <string>
#include <vector>

#include "synth/Voice.h"

namespace synth {

// One sound, as a score file describes it; content/audio/sounds.score explains the notation.
struct Score {
  struct Note {
    const Voice* voice;
    double at, seconds, level;
    double fromHertz, toHertz;
  };

  // Throws, naming the file and the line.
  static std::vector<Score> ReadAll(std::istream& text, const std::string& file);
  // Scaled so that its peak is its volume.
  Samples Render() const;

  std::string name;
  double volume = 0.5;
  // For music: what rings on past the end is heard at the start, so that the loop has no seam.
  double loopSeconds = 0;
  std::vector<Note> notes;
};

}  // namespace synth
