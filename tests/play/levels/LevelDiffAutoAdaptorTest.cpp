/*
 * Drives the difficulty index through level events alone, without a board. A level, a hint stock
 * and a stored index are set before the adaptor is initialised from them, and then starts, super
 * hints and finishes are triggered. The index climbs for a player who hoards hints and falls for
 * one who has almost none.
 */
#include "data/save/OtherData.h"
#include "play/levels/LevelDiffAutoAdaptor.h"
#include "play/levels/LevelEventsTest.h"

class LevelDiffAutoAdaptorTest : public LevelEventsTest {
 protected:
  static void Init(int level, int hints, int stored) {
    PlayerData::Get().Level = level;
    PlayerData::Get().HintNum = hints;
    PlayerData::Get().SuperHintNum = 0;
    OtherData::Get().LevelDiff = stored;
    LevelDiffAutoAdaptor::Instance().Init();
  }
  static void Play(int levels, int superHintsEach = 0) {
    for (; levels > 0; --levels, ++PlayerData::Get().Level) {
      StartLevel(PlayerData::Get().Level);
      for (int i = 0; i < superHintsEach; ++i) SuperHintTrackEvent{}.Trigger();
      LevelFinishTrackEvent{}.Trigger();
    }
  }
  static int Difficulty() { return LevelDiffAutoAdaptor::Instance().GetDiffIdx(false); }
};

TEST_F(LevelDiffAutoAdaptorTest, StartsFromThePlayersStanding) {
  // A stored -1 means no index yet, so the standing decides: 6 hints above level 200 give 1, while
  // level 200 itself or only 5 hints give 0. Other stored values are clamped to 0 to 3, so 7
  // becomes 3 and -4 becomes 0.
  const struct {
    int level, hints, stored, expected;
  } cases[] = {{200, 9, -1, 0}, {201, 6, -1, 1}, {201, 5, -1, 0}, {5, 0, 2, 2}, {5, 0, 7, 3}, {5, 0, -4, 0}};
  for (const auto& [level, hints, stored, expected] : cases) {
    Init(level, hints, stored);
    EXPECT_EQ(Difficulty(), expected) << level << " " << hints << " " << stored;
    EXPECT_EQ(LevelDiffAutoAdaptor::Instance().GetDiffIdx(true), 0);
  }
}

TEST_F(LevelDiffAutoAdaptorTest, AHoarderStepsUpEvery48LevelsAboveLevel200) {
  Init(101, 7, 0);
  Play(100);
  EXPECT_EQ(Difficulty(), 0);
  Play(1);
  EXPECT_EQ(Difficulty(), 1);
  Play(47);
  EXPECT_EQ(Difficulty(), 1);
  Play(1);
  EXPECT_EQ(Difficulty(), 2);

  // 8 super hints are 16 hints: more than 0.3 a level.
  Play(8, 1);
  Play(40);
  EXPECT_EQ(Difficulty(), 2);
  // The last 48 levels held 16 / 48 = 0.33 hints each, which blocked the step. One more level
  // pushes the first of the 8 out of the window, and 14 / 48 = 0.29 lets it through.
  Play(1);
  EXPECT_EQ(Difficulty(), 3);
  Play(48);
  EXPECT_EQ(Difficulty(), 3);
}

TEST_F(LevelDiffAutoAdaptorTest, APlayerWhoRunsDryStepsDownButNotByReplays) {
  Init(300, 1, 1);
  Play(7);
  // Level 5 is older than the newest, so its finish must not become the eighth that lowers the
  // index.
  StartLevel(5);
  LevelFinishTrackEvent{}.Trigger();
  EXPECT_EQ(Difficulty(), 1);
  Play(1);
  EXPECT_EQ(Difficulty(), 0);
  Play(8);
  EXPECT_EQ(Difficulty(), 0);
}
