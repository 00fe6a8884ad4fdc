/*
 * Checks how levels and chapters continue after the tables end. Level numbers keep rising while
 * the maps repeat the loop table in order, and each chapter has to begin right after the one
 * before. The bounds come from the loaded tables instead of fixed numbers, so the tests still hold
 * when the tables grow.
 */
#include "data/tables/LevelTables.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/levels/InfinityLogic.h"
#include "support/GameTest.h"

using InfinityLogicTest = GameTest;

TEST_F(InfinityLogicTest, MapsGoRoundTheLoopWhileNumbersCountOn) {
  Start();
  const InfinityLogic& infinity = InfinityLogic::Instance();
  const int last = GetTable<LevelTable>().GetAllElement().back().Id;
  const auto& loop = GetTable<InfinityLvlTable>().GetAllElement();
  const int length = static_cast<int>(loop.size());

  // With a last level of 100 and a loop of 10, level 101 takes the loop's first map, 110 its last
  // and 111 the first again.
  const std::pair<int, int> levelsAndMaps[] = {{last, last},
                                               {last + 1, loop.front().LevelId},
                                               {last + length, loop.back().LevelId},
                                               {last + length + 1, loop.front().LevelId}};
  for (const auto& [level, map] : levelsAndMaps) {
    EXPECT_EQ(infinity.getLevelIdByInfinityLevel(level), map);
    // The element carries the level's own number but the theme of the map it borrows.
    EXPECT_EQ(infinity.GetLevelElement(level)->Id, level);
    EXPECT_EQ(infinity.GetLevelElement(level)->Theme, GetTable<LevelTable>().GetElement(map)->Theme);
  }
  EXPECT_FALSE(infinity.getInfinityLevel(last));
  EXPECT_FALSE(infinity.isInfinity(InfinityLogic::PlayersLevel));
  PlayerData::Get().Level = last + 1;
  EXPECT_TRUE(infinity.isInfinity(InfinityLogic::PlayersLevel));
}

TEST_F(InfinityLogicTest, ChaptersFollowOnWithoutAGapThroughSeveralLoops) {
  Start();
  const size_t count = GetTable<ChapterTable>().GetAllElement().size() +
                       3 * GetTable<InfinityChapterTable>().GetAllElement().size();
  int next = 1;
  for (int id = 1; id <= static_cast<int>(count); ++id) {
    const auto chapter = InfinityLogic::Instance().getInfinityChapterElement(id);
    ASSERT_EQ(chapter->BeginLevel, next) << id;
    // Both edges must lead back to this chapter, which catches an error of one at either end.
    for (const int level : {chapter->BeginLevel, chapter->EndLevel}) {
      ASSERT_EQ(ChooseCopyMoDule::CheckThisCopyIsChapter({.Id = level})->Id, id) << level;
    }
    next = chapter->EndLevel + 1;
  }
}
