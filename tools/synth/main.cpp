/*
 * Turns score files into WAV files under the folder given first, with looping scores in Music and
 * the rest in Sound. The first error ends the run with status 1; files already written stay.
 */
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "synth/Score.h"
#include "synth/Wave.h"

namespace {

void Synthesise(const std::string& file, const std::filesystem::path& folder) {
  std::ifstream text(file);
  if (!text) throw std::runtime_error("cannot read " + file);
  // The whole file is parsed before its first sound is written, so a bad line means no output from
  // that file.
  for (const synth::Score& score : synth::Score::ReadAll(text, file)) {
    const std::filesystem::path target =
        folder / (score.loopSeconds > 0 ? "Music" : "Sound") / (score.name + ".wav");
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    // Flushing here brings out late write errors while they can still be reported.
    if (!(out << synth::ToWave(score.Render())).flush())
      throw std::runtime_error("cannot write " + target.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 3) throw std::runtime_error("usage: quillmere-synth FOLDER SCORE...");
    for (int i = 2; i < argc; ++i) Synthesise(argv[i], argv[1]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
