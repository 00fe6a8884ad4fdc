/*
 * Reads themes from text files, one to a line as a title, a colon and words in small letters,
 * which are stored in capitals. The first bad line stops the reading with an exception, so no
 * partial list is returned.
 */
#include "levelgen/Theme.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "levelgen/Crossword.h"
#include "levelgen/Lexicon.h"

namespace levelgen {
namespace {

constexpr int FewestWords = 25;
constexpr int ShortestWord = 3;

Theme ParseTheme(const std::string& line, const std::string& place) {
  const auto fail = [&](const std::string& problem) { return std::runtime_error(place + ": " + problem); };
  const size_t colon = line.find(':');
  if (colon == std::string::npos) throw fail("expected 'Title: word word ...'");

  Theme theme{.title = line.substr(0, colon), .words = {}};
  std::istringstream words(line.substr(colon + 1));
  for (std::string word; words >> word;) {
    // The limit is the grid's height, 10, and not its width, 11, so that each word can run down as
    // well as across.
    if (!IsLowerCaseWord(word) || std::ssize(word) < ShortestWord || std::ssize(word) > MaxHeight) {
      throw fail(fmt::format("expected {} to {} small letters, not '{}'", ShortestWord, MaxHeight, word));
    }
    if (std::ranges::count(theme.words, Capitals(word)) > 0) throw fail(word + " is listed twice");
    theme.words.push_back(Capitals(word));
  }
  if (std::ssize(theme.words) < FewestWords) {
    throw fail(fmt::format("expected {} words or more, not {}", FewestWords, theme.words.size()));
  }
  return theme;
}

}  // namespace

// Sorted paths keep the themes in the same order, which the seeded shuffle needs to deal the same
// series again. Titles must be unique across all files, as the deck looks themes up by title.
std::vector<Theme> ReadThemes(const std::filesystem::path& folder) {
  // A folder lists its files in no fixed order.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
  std::vector<Theme> themes;
  std::set<std::string> titles;
  for (const auto& file : files) {
    if (file.extension() != ".txt") continue;
    std::ifstream input(file);
    std::string line;
    // Blank lines are counted too, so the number matches the line in the file.
    for (int number = 1; std::getline(input, line); ++number) {
      if (line.empty()) continue;
      const std::string place = fmt::format("{}:{}", file.string(), number);
      themes.push_back(ParseTheme(line, place));
      if (!titles.insert(themes.back().title).second)
        throw std::runtime_error(place + ": the title is taken");
    }
  }
  return themes;
}

}  // namespace levelgen
