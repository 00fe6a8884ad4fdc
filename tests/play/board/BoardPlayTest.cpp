/*
 * Plays the board by tapping letters and cells and checks the outcome: locked and wrong words, the
 * saved combo, the player's progress, and the way home when a level cannot be loaded. Most tests
 * use the fixture's small map, and swap it or the chosen level before entering again. The daily
 * challenge sets up its own battle state and then starts the board directly.
 */
#include "live/challenge/DCLevelArchive.h"
#include "play/board/BoardTest.h"

namespace {

using BoardPlayTest = BoardTest;

TEST_F(BoardPlayTest, ARightWordLocksAndTheSelectionMovesToTheNearestGap) {
  Open();
  EXPECT_EQ(Tray(), "AACNOOPTW");
  Type("CA");
  EXPECT_EQ(Grid(), "ca.......");
  Type("T");
  EXPECT_EQ(Grid(), "CAT......");
  EXPECT_EQ(Tray(), "ANOOPW");
  // Cell 5 lies right below the T that was typed last.
  EXPECT_EQ(Selected(), "5");
  Wait(0.3);
  Do("expect text \"Good!\"");
  Do("expect event FillInLetter Pos \"1|0\" FillInLetter A");
  Do("expect event RightWord times 1 RightWord CAT");
}

TEST_F(BoardPlayTest, AWrongWordBreaksTheComboAndItsLettersCanBeReplacedOrTakenBack) {
  Open();
  // After CAT the selection goes down TOP, so P and O land in cells 5 and 6 and the word reads
  // TPO.
  Type("CATPO");
  EXPECT_EQ(Cell(5)->BG->GetSprite().Name(), "BattleUI/ErrorBG");
  Do("expect event WrongWord RightWord TOP WrongWord TPO");
  Do("expect record LevelArchive.DataContinuouNum == 0");
  Do("expect record LevelArchive.ThisLevelError == true");

  // The A takes the place of the O in cell 6, and the O returns to the tray.
  Type("A");
  EXPECT_EQ(Grid(), "CAT..pa..");
  EXPECT_EQ(Tray(), "NOOW");
  // Taking one letter back leaves the word incomplete, so the mark of an error must also go from
  // the letter that stays in cell 5.
  Tap("6");
  EXPECT_EQ(Cell(5)->BG->GetSprite().Name(), "BattleUI/EnterBG");
  Tap("5");
  EXPECT_EQ(Tray(), "ANOOPW");
  EXPECT_TRUE(Board().ErrorItemDatas.empty());
}

TEST_F(BoardPlayTest, ATapDuringAFlightIsIgnored) {
  Open();
  // With no pause, the second tap falls into the flight of the first A; the other A must stay in
  // the tray.
  Tap("LetterA", 0);
  Tap("LetterA");
  EXPECT_EQ(Grid(), "a........");
  EXPECT_EQ(Tray(), "ACNOOPTW");
}

TEST_F(BoardPlayTest, FinishingAdvancesThePlayerOnceAndAReplayDoesNot) {
  Open();
  Do("solve");
  Do("expect record PlayerData.Level == 12");
  Do("expect event LevelFinish times 1 IsNoError true");

  // The player is now at level 12, so level 11 counts as a replay.
  Enter(Level);
  Do("solve");
  Do("expect record PlayerData.Level == 12");
  Do("expect event LevelUp times 1");
}

TEST_F(BoardPlayTest, AnUnreadableMapSendsThePlayerHomeWithAMessage) {
  Open();
  UseMap("{\"width\": 3");
  Enter();
  EXPECT_FALSE(Board().IsOpen());
  Do("expect text \"This level could not be loaded.\"");
}

TEST_F(BoardPlayTest, ABoardWithNoLevelChosenSendsThePlayerHome) {
  Open();
  // Enter would choose a level again, so the board is started directly.
  BattleData::Instance().NowLevelData = nullptr;
  StartBoard();
  EXPECT_FALSE(Board().IsOpen());
  Do("expect text \"This level could not be loaded.\"");
}

TEST_F(BoardPlayTest, ContinuingToAnUnreadableMapLeadsHomeWithoutAnAd) {
  Open();
  Do("solve");
  // Swapped after the win, so the damage is first met when the next level loads.
  UseMap("{");
  Do("until target ContinueBtn");
  Do("tap ContinueBtn");
  Wait(2);
  Do("expect shown MainUI");
  Do("expect no event InterstitialAd");
}

TEST_F(BoardPlayTest, TheFirstLevelsHideTheAidsNotYetPresented) {
  Open();
  for (const auto& [level, hint, superHint] :
       {std::tuple{2, false, false}, {3, true, false}, {4, true, true}}) {
    // The player stays at level 11 throughout, so it is the level entered that decides which aids
    // show.
    Enter(level);
    EXPECT_EQ(Board().View->TsBtn->IsActive(), hint) << level;
    EXPECT_EQ(Board().View->FireBtn->IsActive(), superHint) << level;
  }
}

TEST_F(BoardPlayTest, AChallengeHasItsAidsItsOwnArchiveAndEarnsAStar) {
  Open();
  Enter(1);
  BattleData& battle = BattleData::Instance();
  battle.CopyType = PuzzleMode::DailyChallenge;
  battle.ChallengeDay = DateTime(2027, 1, 3);
  // Three stages that share one level, hence the "1/3" below.
  battle.DCLevelList = {3, std::make_shared<DCLevelElement>(DCLevelElement{.Id = 1})};
  const auto enterDay = [&] {
    // A new archive object for the same day, so the grid compared after the second entry has to
    // come from the saved record.
    battle.mDCLevelArchive = std::make_shared<DCLevelArchive>("20270103");
    StartBoard();
  };
  enterDay();
  Do("expect text \"Jan 3\"");
  Do("expect text \"1/3\"");
  Tap("TsBtn", 2);
  Do("expect target FireBtn");
  Do("expect record DCData.Date2StartCount.20270103 == 0");

  const std::string left = Grid();
  enterDay();
  EXPECT_EQ(Grid(), left);
  Do("solve");
  EXPECT_EQ(battle.mDCLevelArchive->LevelDataMD5Code, "");
  Do("expect record DCData.Date2StartCount.20270103 == 1");
  Do("expect event LevelFinish Step 1 IsToday false");
  // Winning a challenge leaves the normal progress alone.
  Do("expect record PlayerData.Level == 11");
}

}  // namespace
