/*
 * Generates two series of level maps and writes each as a file with one map per line, next to a
 * tab-separated table of themes. main reads the themes and the word list, builds a single
 * Generator from them and the seed, and hands it to WriteLevels and then to WriteChallenges. Each
 * of these collects its recipes in order, has the whole series made in one call and writes both
 * files from the same vector, so row Id n of a table describes line n of its map file.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/os.h>

#include "levelgen/Generator.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;

// fmt::output_file creates or empties the file but not its folder, and throws if it cannot open
// it.
void WriteMaps(const fs::path& file, const std::vector<LevelMap>& maps) {
  auto output = fmt::output_file(file.string());
  for (const LevelMap& map : maps) output.print("{}\n", MapText(map));
}

void WriteLevels(Generator& generator, const fs::path& content) {
  std::vector<Recipe> recipes;
  for (int level = 1; level <= LevelCount; ++level) recipes.push_back(LevelRecipe(level));
  const std::vector<LevelMap> maps = generator.MakeSeries(recipes);

  WriteMaps(content / "levels/Level.jsonl", maps);
  auto table = fmt::output_file((content / "tables/Level.tsv").string());
  table.print("Id\tTheme\n");
  for (size_t index = 0; index < maps.size(); ++index) table.print("{}\t{}\n", index + 1, maps[index].theme);
}

// Recipes are queued day by day with the steps inside, and the table below relies on that order.
void WriteChallenges(Generator& generator, const fs::path& content) {
  std::vector<Recipe> recipes;
  for (int day = 1; day <= ChallengeDays; ++day) {
    for (int step = 1; step <= PuzzlesPerDay; ++step) recipes.push_back(ChallengeRecipe(day, step));
  }
  const std::vector<LevelMap> maps = generator.MakeSeries(recipes);

  WriteMaps(content / "levels/DCLevel.jsonl", maps);
  auto table = fmt::output_file((content / "tables/DCLevel.tsv").string());
  table.print("Id\tDay\tStep\tTheme\n");
  for (size_t index = 0; index < maps.size(); ++index) {
    // Day and step are recovered from the position alone: with 3 puzzles a day, index 4 gives day
    // 2, step 2.
    table.print("{}\t{}\t{}\t{}\n", index + 1, index / PuzzlesPerDay + 1, index % PuzzlesPerDay + 1,
                maps[index].theme);
  }
}

}  // namespace
}  // namespace levelgen

int main(int argc, char** argv) {
  std::string content;
  std::string wordList = levelgen::Lexicon::SystemList;
  std::uint32_t seed = 1;

  CLI::App app("Builds the level maps and their tables from the themes.");
  app.add_option("content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("--words", wordList, "The words that a player might try")->capture_default_str();
  app.add_option("--seed", seed, "Another seed gives other levels")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  // The levels are on disk before the challenges are made, so an error in the second series leaves
  // the first one's new files behind.
  try {
    const auto themes = levelgen::ReadThemes(content + "/themes");
    const auto lexicon = levelgen::Lexicon::Read(wordList);
    levelgen::Generator generator(themes, lexicon, seed);
    levelgen::WriteLevels(generator, content);
    levelgen::WriteChallenges(generator, content);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
