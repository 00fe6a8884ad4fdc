/*
 * Checks the shipped level and challenge maps as data, without running the game. ReadMaps joins
 * each JSON line with the table row that names its theme, and ParseMap turns it into a crossword
 * plus one set of hidden cells per variant. The tests then look at the grid as a player would see
 * it, ask the solver for a single solution, and follow difficulty, themes, tutorial needs and
 * boards through the sequence. The order of the maps matters, as a level's number is its place in
 * the list.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "levelgen/LevelMap.h"
#include "levelgen/Solver.h"

namespace levelgen {
namespace {

using nlohmann::json;
using ::testing::UnorderedElementsAreArray;

const std::filesystem::path Content = QUILLMERE_SOURCE_DIR "/content";

// The parsed JSON is kept because the tests also read fields from it that ParseMap does not carry
// over, such as "width" and "blockIdx".
struct ShippedMap : LevelMap {
  std::string name;
  json text;
};

ShippedMap ParseMap(const std::string& line) {
  ShippedMap map;
  map.text = json::parse(line);
  map.type = map.text.value("t", LevelType::Normal);
  for (const json& word : map.text.at("wordInfos")) {
    EXPECT_TRUE(word.at("d") == 0 || word.at("d") == 1);
    map.crossword.words.push_back({word.at("w"), word.at("x"), word.at("y"), word.at("d") == 1});
  }
  for (const json& variant : map.text.at("diff")) {
    // Starts with the whole crossword hidden and then uncovers the "pre" cells: of 20 cells with 6
    // given, 14 remain to be filled.
    CellSet& hidden = map.hidden.emplace_back(map.crossword.Cells());
    for (const json& cell : variant.at("pre")) hidden.reset(CellAt(cell.at("x"), cell.at("y")));
  }
  return map;
}

// Line n of the maps belongs to row n below the table's header. Reading stops at the shorter file,
// and a missing one gives no maps, which the expected counts in the first test would reveal.
std::vector<ShippedMap> ReadMaps(const std::string& table) {
  std::ifstream lines(Content / "levels" / (table + ".jsonl"));
  std::ifstream rows(Content / "tables" / (table + ".tsv"));
  std::vector<ShippedMap> maps;
  std::string line, row;
  std::getline(rows, row);
  while (std::getline(lines, line) && std::getline(rows, row)) {
    ShippedMap& map = maps.emplace_back(ParseMap(line));
    map.name = table + " " + std::to_string(maps.size());
    // The theme is the last column. In a row without a tab, npos + 1 wraps to 0 and the whole row
    // is taken.
    map.theme = row.substr(row.rfind('\t') + 1);
  }
  return maps;
}

// What a player sees: every run of two or more letters, across and down.
std::vector<std::string> RunsOnGrid(const Crossword& crossword) {
  std::vector<std::string> rows(MaxHeight, std::string(MaxWidth, ' '));
  std::vector<std::string> columns(MaxWidth, std::string(MaxHeight, ' '));
  for (const Word& word : crossword.words) {
    for (int place = 0; place < word.Length(); ++place) {
      // Each letter is stored twice, the second time with its coordinates swapped, so words going
      // down can be read like words going across.
      rows.at(word.Y(place)).at(word.X(place)) = columns.at(word.X(place)).at(word.Y(place)) =
          word.text[place];
    }
  }
  rows.insert(rows.end(), columns.begin(), columns.end());
  std::vector<std::string> runs;
  for (const std::string& row : rows) {
    std::istringstream stream(row);
    for (std::string run; stream >> run;) {
      // A single letter belongs to a word in the other direction. Longer runs that are no word, as
      // when two words touch, stay in and fail the comparison.
      if (run.size() >= 2) runs.push_back(run);
    }
  }
  return runs;
}

// Spreads from the first word, so the crossword must have one. A round that leaves connected words
// unreached adds at least one, so as many rounds as words are enough.
bool IsConnected(const Crossword& crossword) {
  CellSet reached = crossword.words[0].Cells();
  for (size_t round = 0; round < crossword.words.size(); ++round) {
    for (const Word& word : crossword.words) {
      if ((word.Cells() & reached).any()) reached |= word.Cells();
    }
  }
  return reached == crossword.Cells();
}

std::set<std::string> WordsOf(const LevelMap& map) {
  std::set<std::string> words;
  for (const Word& word : map.crossword.words) words.insert(word.text);
  return words;
}

// Solves whatever lies open, round after round, as a player would.
bool BoardsCanBeBroken(const Crossword& crossword, const json& boards) {
  // How many crossing words must still be solved before a word opens: 0 for an open one, 1 for
  // those under "ol", 2 for those under "tl".
  std::vector<int> left(crossword.words.size());
  for (int index : boards.value("ol", json::array())) left.at(index) = 1;
  for (int index : boards.value("tl", json::array())) left.at(index) = 2;
  std::set<size_t> solved;
  for (size_t round = 0; round < left.size(); ++round) {
    for (size_t index = 0; index < left.size(); ++index) {
      // The order matters: a word still closed must not enter the solved set, or it would be
      // skipped once it opens.
      if (left[index] > 0 || !solved.insert(index).second) continue;
      for (size_t other = 0; other < left.size(); ++other) {
        // Takes off one for a crossing word and nothing for others. A word also crosses itself and
        // goes below zero, which does no harm, as only values above zero keep it closed.
        left[other] -= (crossword.words[index].Cells() & crossword.words[other].Cells()).any();
      }
    }
  }
  return solved.size() == left.size();
}

class ShippedMaps : public ::testing::Test {
 protected:
  std::vector<ShippedMap> All() const {
    std::vector<ShippedMap> all = levels;
    all.insert(all.end(), challenges.begin(), challenges.end());
    return all;
  }

  const std::vector<ShippedMap> levels = ReadMaps("Level");
  const std::vector<ShippedMap> challenges = ReadMaps("DCLevel");
};

TEST_F(ShippedMaps, AreDistinctWellFormedCrosswords) {
  EXPECT_EQ(levels.size(), 1000u);
  EXPECT_EQ(challenges.size(), 180u * 3);
  // Compares maps by their words alone, so the same words in another layout count as a repeat.
  std::set<std::set<std::string>> seen;
  for (const ShippedMap& map : All()) {
    SCOPED_TRACE(map.name);
    EXPECT_EQ(map.text.at("width"), map.crossword.Width());
    EXPECT_EQ(map.text.at("height"), map.crossword.Height());
    // WordsOf drops duplicates, so a word used twice in one map makes the sizes differ.
    EXPECT_EQ(WordsOf(map).size(), map.crossword.words.size());
    EXPECT_THAT(RunsOnGrid(map.crossword), UnorderedElementsAreArray(WordsOf(map)));
    EXPECT_TRUE(IsConnected(map.crossword));
    EXPECT_TRUE(seen.insert(WordsOf(map)).second);
  }
}

TEST_F(ShippedMaps, KeepToTheirThemeAndHaveOneSolution) {
  const Lexicon lexicon = Lexicon::Read(Lexicon::SystemList);
  const std::vector<Theme> themes = ReadThemes(Content / "themes");
  EXPECT_GE(themes.size(), 300u);
  for (const ShippedMap& map : All()) {
    SCOPED_TRACE(map.name);
    const auto theme = std::ranges::find(themes, map.theme, &Theme::title);
    ASSERT_NE(theme, themes.end());
    for (const Word& word : map.crossword.words) EXPECT_THAT(theme->words, ::testing::Contains(word.text));
    for (const CellSet& hidden : map.hidden) {
      EXPECT_EQ(Judge(map.crossword, hidden, lexicon, *theme), Verdict::Unique);
      // The tray counts each letter, so subtracting the zeros leaves the number of different
      // letters in it, at most 14.
      EXPECT_LE(LetterCount - std::ranges::count(map.crossword.TrayFor(hidden), 0), 14);
      // A word with no hidden cell would be solved from the start.
      for (const Word& word : map.crossword.words) EXPECT_TRUE((word.Cells() & hidden).any()) << word.text;
    }
  }
}

TEST_F(ShippedMaps, GrowHarderAndRestTheirThemes) {
  std::map<std::string, int> lastSeen;
  for (int level = 1; level <= std::ssize(levels); ++level) {
    const ShippedMap& map = levels[level - 1];
    SCOPED_TRACE(map.name);
    ASSERT_EQ(map.hidden.size(), 4u);
    // The first four levels are left out because their variants are alike, as the tutorial test
    // requires.
    for (int variant = 1; level > 4 && variant < 4; ++variant) {
      EXPECT_GT(map.hidden[variant].count(), map.hidden[variant - 1].count());
    }
    if (level >= 200)
      EXPECT_THAT(map.crossword.words.size(), ::testing::AllOf(::testing::Ge(8u), ::testing::Le(12u)));
    // exchange stores this level and returns the one before it with the same theme, or 0 at the
    // first sight, which skips the check. After level 10 a theme may return at 61 at the earliest.
    if (const int last = std::exchange(lastSeen[map.theme], level)) EXPECT_GT(level - last, 50);
  }
  for (const ShippedMap& map : challenges) EXPECT_EQ(map.hidden.size(), 1u) << map.name;
}

TEST_F(ShippedMaps, OpenWithWhatTheTutorialPointsAt) {
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(levels[index].type, LevelType::Normal);
    EXPECT_THAT(levels[index].hidden, ::testing::Each(levels[index].hidden[0]));
  }
  const ShippedMap& first = levels[0];
  ASSERT_EQ(first.crossword.words.size(), 2u);
  // Keyed by direction, with column plus row of each gap. A gap where the two words cross would be
  // entered under both with the same sum, and the strict comparison below would fail.
  std::map<bool, std::vector<int>> gapDistances;
  for (const Word& word : first.crossword.words) {
    for (int place = 0; place < word.Length(); ++place) {
      if (first.hidden[0][word.Cell(place)])
        gapDistances[word.across].push_back(word.X(place) + word.Y(place));
    }
  }
  ASSERT_EQ(gapDistances[true].size(), 1u);
  ASSERT_EQ(gapDistances[false].size(), 1u);
  // The gap of the word going across lies nearer the top left corner.
  EXPECT_LT(gapDistances[true], gapDistances[false]);
  // The second level needs some letter at least twice in its tray.
  EXPECT_GE(std::ranges::max(levels[1].crossword.TrayFor(levels[1].hidden[0])), 2);
  EXPECT_GT(levels[2].hidden[0].count(), 1u);
  EXPECT_GT(levels[3].hidden[0].count(), 3u);
}

TEST_F(ShippedMaps, HaveBoardsThatCanAllBeBroken) {
  // One entry per variant, levels before challenges, so the first four come from the first level
  // with boards.
  std::vector<bool> hasTwoBoards;
  for (const ShippedMap& map : All()) {
    for (const json& variant : map.text.at("diff")) {
      ASSERT_EQ(variant.contains("blockIdx"), map.type == LevelType::Board) << map.name;
      if (map.type != LevelType::Board) continue;
      EXPECT_TRUE(BoardsCanBeBroken(map.crossword, variant["blockIdx"])) << map.name;
      hasTwoBoards.push_back(variant["blockIdx"].contains("tl"));
    }
  }
  // The guide to single boards shows only on a level with no double ones.
  EXPECT_GE(std::ranges::find(hasTwoBoards, true) - hasTwoBoards.begin(), 4);
  // Without any double board the check above would still pass, since the search would then return
  // the list's length.
  EXPECT_THAT(hasTwoBoards, ::testing::Contains(true));
}

}  // namespace
}  // namespace levelgen
