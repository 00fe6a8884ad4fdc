/*
 * Checks what of a half-played board survives leaving it, reloading the save or changing the map.
 * Each test plays a few letters, enters again through the fixture and compares grid, tray,
 * selection or race points with what was left.
 */
#include "data/save/DataMng.h"
#include "play/board/BoardTest.h"
#include "play/board/LevelArchive.h"

namespace {

using BoardArchiveTest = BoardTest;

TEST_F(BoardArchiveTest, TheNewestLevelReturnsAsItWasLeftEvenAfterAReplay) {
  Open();
  Type("CATPO");
  Enter(Level - 1);
  EXPECT_EQ(Grid(), ".........");
  Type("W");

  // Reads the save back, so the board below must come from what was written, not from memory.
  DataMng::Instance().LoadAll();
  Enter();
  EXPECT_EQ(Grid(), "CAT..po..");
  EXPECT_EQ(Tray(), "ANOW");
  EXPECT_EQ(Selected(), "6");
  EXPECT_EQ(Cell(5)->BG->GetSprite().Name(), "BattleUI/ErrorBG");
  Do("solve");
  Do("expect event RightWord times 1 RightWord CAT");
}

// The tap that finishes a word saves the board once, as the tap ends.
TEST_F(BoardArchiveTest, AFinishedWordReachesTheDiskWithWhereTheSelectionMovedOn) {
  Open();
  Type("CAT");
  DataMng::Instance().LoadAll();
  Enter();
  EXPECT_EQ(Grid(), "CAT......");
  EXPECT_EQ(Selected(), "5");
  EXPECT_EQ(Board().RaceGetNum, 1);
}

TEST_F(BoardArchiveTest, ALetterOnItsWayBackIsNotLost) {
  Open();
  Type("W");
  // No pause, so the board is entered again while the W is still flying to the tray.
  Tap("0", 0);
  Enter();
  EXPECT_EQ(Grid(), ".........");
  EXPECT_EQ(Tray(), "AACNOOPTW");
}

TEST_F(BoardArchiveTest, AFinishedBoardIsNotRestoredForALevelWithTheSameMap) {
  Open();
  ASSERT_NE(LevelArchive::Get().LevelDataMD5Code, "");
  Do("solve");
  EXPECT_EQ(LevelArchive::Get().LevelDataMD5Code, "");
  Do("expect record LevelArchive.LevelDataMD5Code == \"\"");
  // The fixture serves one map for both levels, so a code left over from the solved board would
  // match here too.
  Enter(Level + 1);
  EXPECT_EQ(Grid(), ".........");
}

TEST_F(BoardArchiveTest, AChangedMapStartsAfresh) {
  Open();
  Type("CAT");
  UseMap(MapOf(LevelType::Normal, R"({"pre": [{"x": 4, "y": 2}]})"));
  // The second entry shows that the fresh start has also replaced the old archive.
  for (int start = 0; start < 2; ++start) {
    Enter();
    EXPECT_EQ(Grid(), "........N");
  }
}

TEST_F(BoardArchiveTest, RacePointsOfAnotherKindOfRaceAreDropped) {
  Open();
  Type("CAT");
  Enter();
  EXPECT_EQ(Board().RaceGetNum, 1);
  LevelArchive::Get().m_WeekendActivityType = WeekendActivityType::Badge;
  Enter();
  EXPECT_EQ(Board().RaceGetNum, 0);
}

}  // namespace
