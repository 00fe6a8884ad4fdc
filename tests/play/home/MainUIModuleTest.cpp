/*
 * Starts the game from saved records and checks what the home screen does next: whether it opens
 * level one by itself or waits for the player, what it answers for a locked daily challenge, and
 * how it opens a very high level.
 */
#include "data/save/OtherData.h"
#include "play/home/MainUIModule.h"
#include "support/GameTest.h"

using MainUIModuleTest = GameTest;

TEST_F(MainUIModuleTest, TheFirstOpenGoesStraightToLevelOne) {
  Start({.players = {R"({"OtherData": {"IsAcceptGDPR": true, "GuideIndex": 5}})"}});
  Do(R"(until text "Level 1")");
  EXPECT_FALSE(GetModule<MainUIModule>()->CanCtrl);
  // The record starts with GuideIndex 5, so the 0 shows that this opening resets it.
  EXPECT_EQ(OtherData::Get().GuideIndex, 0);
}

TEST_F(MainUIModuleTest, OnAmazonTheFirstOpenStaysHome) {
  Start({.players = {R"({"OtherData": {"IsAcceptGDPR": true}})"}, .game = {.edition = "amazon"}});
  Do("until target StartGame");
  EXPECT_TRUE(GetModule<MainUIModule>()->CanCtrl);
}

TEST_F(MainUIModuleTest, TheChallengeSaysWhenItUnlocks) {
  Start({.players = {"regular", R"({"PlayerData": {"Level": 22}})"}});
  Do("until target DailyChallenge");
  Do("expect no shown Point");
  Do("tap DailyChallenge");
  Do(R"(until text "Reach level 23 to unlock*Daily Challenge.")");
  Do("expect shown MainUI");
}

TEST_F(MainUIModuleTest, LevelsGoOnPastTheTable) {
  Start({.players = {"regular", R"({"PlayerData": {"Level": 2345}})"}});
  Do("open ChooseCopyUI");
  Wait(0.5);
  Do(R"(tap "2345")");
  Do(R"(until text "Level 2345")");
}
