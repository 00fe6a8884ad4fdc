/*
 * Checks that level tables, map files and chapters fit together. CheckMaps pairs the rows of a
 * table with the lines of its map file, and CheckChapters makes the chapters cover a range of
 * levels without a gap. The main levels, the endless loop and the daily challenge are judged in
 * turn, the loop against the number of main levels. CheckMaps must run before CheckChallengeDays,
 * which takes the ids for positions.
 */
#include "data/tables/LevelTables.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

// Level end shows a dot for each level of the chapter, all in one row.
constexpr int LongestChapter = 10;
constexpr int MostChapterCards = 3;
constexpr int PuzzlesPerDay = 3;

template <class Row>
void CheckMaps(const Content& content, const Sheet<Row>& levels, std::string_view tableName) {
  levels.ExpectIdsFromOne();
  for (const Row& level : levels) levels.Expect(level, !level.Theme.empty(), "a theme");

  const std::string file = MapFile(tableName);
  const std::vector<std::string> maps = content.Lines(file);
  levels.Expect(std::ssize(maps) == levels.Size(), fmt::format("a row for each line of {}", file));
  for (size_t i = 0; i < maps.size(); ++i) {
    // Without exceptions, bad JSON yields a discarded value, for which contains is false. The one
    // check below thus catches both broken JSON and a map without words, and can name the line.
    const Json map = Json::parse(maps[i], nullptr, /*allow_exceptions=*/false);
    if (!map.contains("wordInfos")) throw Error("{}:{}: expected a map in JSON", file, i + 1);
  }
}

template <class Row>
void CheckChapters(const Sheet<Row>& chapters, int levelCount) {
  chapters.ExpectIdsFromOne();
  // The last level that the chapters so far have reached. After a chapter that ends at 5, the next
  // must begin at 6 and may end at 15 at the latest, since 16 - 5 would make 11 levels.
  int covered = 0;
  for (const Row& chapter : chapters) {
    chapters.Expect(chapter, chapter.BeginLevel == covered + 1, "it to begin where the last chapter ended");
    chapters.Expect(chapter, IsBetween(chapter.EndLevel - covered, 1, LongestChapter),
                    fmt::format("1 to {} levels", LongestChapter));
    chapters.Expect(chapter, IsBetween(chapter.CardNum, 0, MostChapterCards), "CardNum from 0 to 3");
    covered = chapter.EndLevel;
  }
  // The chapters must neither stop short of the last level nor run past it.
  chapters.Expect(covered == levelCount, fmt::format("the last chapter to end at level {}", levelCount));
}

void CheckChallengeDays(const Sheet<DCLevelElement>& puzzles) {
  for (const DCLevelElement& puzzle : puzzles) {
    // Id 5 has index 4, which makes it day 2, step 2.
    const int index = puzzle.Id - 1;
    puzzles.Expect(puzzle,
                   puzzle.Day == index / PuzzlesPerDay + 1 && puzzle.Step == index % PuzzlesPerDay + 1,
                   "days from 1, each with the steps 1 to 3");
  }
  // The loop above accepts a last day that breaks off, so the total must also divide by 3.
  puzzles.Expect(puzzles.Size() % PuzzlesPerDay == 0, "3 puzzles on the last day");
}

}  // namespace

void CheckLevels(const Content& content) {
  const auto levels = content.Open<LevelTable>();
  CheckMaps(content, levels, "Level");
  CheckChapters(content.Open<ChapterTable>(), levels.Size());

  const auto loop = content.Open<InfinityLvlTable>();
  loop.ExpectIdsFromOne();
  for (const auto& row : loop)
    loop.Expect(row, IsBetween(row.LevelId, 1, levels.Size()), "a level that exists");
  // These chapters count positions in the loop, not the level ids that its rows refer to.
  CheckChapters(content.Open<InfinityChapterTable>(), loop.Size());

  const auto puzzles = content.Open<DCLevelTable>();
  CheckMaps(content, puzzles, "DCLevel");
  CheckChallengeDays(puzzles);
}

}  // namespace pack
