#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "levelgen/Crossword.h"

namespace levelgen {

// Stands in a pattern for any letter.
constexpr char Gap = '.';

bool IsLowerCaseWord(std::string_view text);
std::string Capitals(std::string word);
bool Matches(std::string_view word, std::string_view pattern);

// The words that a player might try, in capitals.
class Lexicon {
 public:
  static constexpr const char* SystemList = "/usr/share/dict/american-english";

  explicit Lexicon(const std::vector<std::string>& words);
  // Leaves out names, abbreviations and possessives.
  static Lexicon Read(const std::filesystem::path& list);

  std::vector<std::string_view> Matching(std::string_view pattern) const;

 private:
  // The words of one length.
  struct Shelf {
    std::vector<std::string> words;
    std::array<std::array<std::vector<int>, LetterCount>, MaxWidth> byPlaceAndLetter;
  };

  std::vector<Shelf> shelves_;
};

}  // namespace levelgen
