/*
 * Finds the words that fit a pattern of letters and gaps without scanning the whole list. Words
 * stand on one shelf per length, and each shelf keeps, for every place and letter, the indexes of
 * the words that have it there. The results are views of the stored texts, so they last only as
 * long as the Lexicon.
 */
#include "levelgen/Lexicon.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace levelgen {

bool IsLowerCaseWord(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

std::string Capitals(std::string word) {
  // Right for a to z only, as it shifts by a fixed distance; callers check with IsLowerCaseWord
  // first.
  for (char& letter : word) letter += 'A' - 'a';
  return word;
}

bool Matches(std::string_view word, std::string_view pattern) {
  return std::ranges::equal(word, pattern,
                            [](char letter, char wanted) { return wanted == Gap || wanted == letter; });
}

Lexicon::Lexicon(const std::vector<std::string>& words) : shelves_(MaxWidth + 1) {
  for (const std::string& word : words) {
    if (word.size() >= shelves_.size()) continue;
    Shelf& shelf = shelves_[word.size()];
    for (size_t place = 0; place < word.size(); ++place) {
      // The word is pushed after this loop, so the shelf's size is the index it is about to get.
      // Letters outside A to Z would index past the table.
      shelf.byPlaceAndLetter[place][word[place] - 'A'].push_back(static_cast<int>(shelf.words.size()));
    }
    shelf.words.push_back(word);
  }
}

Lexicon Lexicon::Read(const std::filesystem::path& list) {
  std::ifstream input(list);
  if (!input) throw std::runtime_error("cannot read the word list " + list.string());
  std::vector<std::string> words;
  for (std::string line; std::getline(input, line);) {
    if (IsLowerCaseWord(line)) words.push_back(Capitals(line));
  }
  return Lexicon(words);
}

std::vector<std::string_view> Lexicon::Matching(std::string_view pattern) const {
  const Shelf& shelf = shelves_.at(pattern.size());
  const std::vector<int>* fewest = nullptr;
  for (size_t place = 0; place < pattern.size(); ++place) {
    if (pattern[place] == Gap) continue;
    const auto& sharing = shelf.byPlaceAndLetter[place][pattern[place] - 'A'];
    // If 90 words have the first letter of "C.T" in place and 60 the last, only the 60 are
    // compared with the pattern.
    if (!fewest || sharing.size() < fewest->size()) fewest = &sharing;
  }
  if (!fewest) return {shelf.words.begin(), shelf.words.end()};

  std::vector<std::string_view> found;
  for (int index : *fewest) {
    if (Matches(shelf.words[index], pattern)) found.push_back(shelf.words[index]);
  }
  return found;
}

}  // namespace levelgen
