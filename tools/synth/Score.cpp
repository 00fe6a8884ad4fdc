/*
 * Reads a text notation into scores and mixes each score into samples. ReadAll hands one line at a
 * time to ReadLine: a first word ending in a colon opens a new score, and a phrase adds its notes
 * to the score opened last, so the heading must come first. Render then plays each note through
 * its voice, adds it into one buffer and scales the result.
 */
#include "synth/Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace synth {
namespace {

// "C5", "F#4"
double Hertz(const std::string& pitch) {
  // The index of a letter is its distance from C in semitones, with dots holding the places of the
  // sharps: F is 5. So F#4 is 4 * 12 + 5 + 1 = 54, three below concert A at 57, which gives 440 *
  // 2^(-3/12), about 370 Hz.
  const size_t semitone = std::string_view("C.D.EF.G.A.B").find(pitch.empty() ? '?' : pitch.front());
  const bool isSharp = pitch.size() == 3 && pitch[1] == '#';
  if (semitone == std::string::npos || pitch.size() != 2u + isSharp || !std::isdigit(pitch.back())) {
    throw std::runtime_error(fmt::format("expected a pitch such as C5, but found \"{}\"", pitch));
  }
  constexpr int SemitonesPerOctave = 12;
  constexpr int ConcertA = 4 * SemitonesPerOctave + 9;
  constexpr double ConcertHertz = 440;
  const int octave = pitch.back() - '0';
  const int note = octave * SemitonesPerOctave + static_cast<int>(semitone) + (isSharp ? 1 : 0);
  return ConcertHertz * std::exp2(static_cast<double>(note - ConcertA) / SemitonesPerOctave);
}

// "C5+E5"; "C5>G5" glides.
void AddChord(const std::string& text, Score::Note note, Score& score) {
  std::istringstream chord(text);
  for (std::string pitch; std::getline(chord, pitch, '+');) {
    const size_t glide = pitch.find('>');
    note.fromHertz = Hertz(pitch.substr(0, glide));
    note.toHertz = glide == pitch.npos ? note.fromHertz : Hertz(pitch.substr(glide + 1));
    score.notes.push_back(note);
  }
}

void ReadPhrase(const std::string& voiceName, std::istream& words, Score& score) {
  const Voice* voice = Voice::Find(voiceName);
  double at = 0, step = 0, seconds = 0, level = 0;
  if (!voice || !(words >> at >> step >> seconds >> level)) {
    throw std::runtime_error("expected a voice, then start, step, length and level");
  }
  constexpr std::string_view Rest = ".", BarLine = "|";
  for (std::string word; words >> word;) {
    if (word == BarLine) continue;
    if (word != Rest) AddChord(word, {voice, at, seconds, level}, score);
    // Rests move the time on, bar lines do not: with start 0 and step 0.25, "C5 . | E5" puts E5 at
    // 0.5.
    at += step;
  }
}

void ReadLine(const std::string& line, std::vector<Score>& scores) {
  std::istringstream words(line);
  std::string first;
  if (!(words >> first) || first.starts_with('#')) return;
  if (first.ends_with(':')) {
    Score& score = scores.emplace_back(Score{first.substr(0, first.size() - 1)});
    if (!(words >> score.volume) || score.volume > 1) throw std::runtime_error("expected a volume up to 1");
    // Optional: without it loopSeconds stays 0 and the sound does not loop.
    words >> score.loopSeconds;
  } else if (scores.empty()) {
    throw std::runtime_error("expected the name of a sound first");
  } else {
    ReadPhrase(first, words, scores.back());
  }
}

}  // namespace

std::vector<Score> Score::ReadAll(std::istream& text, const std::string& file) {
  std::vector<Score> scores;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    try {
      ReadLine(line, scores);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file, number, error.what()));
    }
  }
  return scores;
}

Samples Score::Render() const {
  Samples mix(static_cast<size_t>(loopSeconds * SampleRate));
  for (const Note& note : notes) {
    const Samples played = note.voice->Play(note.fromHertz, note.toHertz, note.seconds);
    const auto start = static_cast<size_t>(note.at * SampleRate);
    // A loop keeps its length and its tail wraps round: in a loop of 2 seconds, 44100 samples, a
    // note of 1 second at 1.5 puts its last 11025 samples at the start. Without a loop the buffer
    // grows first, so the modulo below changes nothing.
    if (loopSeconds == 0) mix.resize(std::max(mix.size(), start + played.size()));
    for (size_t i = 0; i < played.size(); ++i)
      mix[(start + i) % mix.size()] += static_cast<float>(played[i] * note.level);
  }

  // Starting above 0 keeps a silent mix from being divided by zero.
  float peak = 1e-6f;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  for (float& sample : mix) sample *= static_cast<float>(volume) / peak;
  return mix;
}

}  // namespace synth
