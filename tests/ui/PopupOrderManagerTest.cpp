/*
 * Plays through pop-up chains in a running game and checks their order and their end. Scripted
 * taps close or follow a pop-up, while callbacks passed to PopupOrderManager reveal whether a
 * chain went on.
 */
#include "support/GameTest.h"
#include "ui/PopupOrderManager.h"

using PopupOrderManagerTest = GameTest;

TEST_F(PopupOrderManagerTest, DuePopUpsComeOneAtATimeInTheTablesOrder) {
  // The saved NowDay is one day behind the game's clock, which makes the daily pop-ups due.
  Start({.now = "2027-01-06T10:00:00",
         .players = {"regular", R"({"OtherData": {"NowDay": "2027-01-05T10:00:00"}})"}});
  Do("until target DailyReword/Close");
  Wait(3);
  Do("expect no shown FlowerArrangement");
  Do("tap DailyReword/Close");
  Do("until target FlowerArrangement/Close");
  EXPECT_TRUE(PopupOrderManager::TipIsShow);

  // A return to the foreground starts no second chain.
  Do("background 10");
  Wait(1);
  Do("tap FlowerArrangement/Close");
  Wait(1);
  EXPECT_EQ(Screen(), "MainUI");
  EXPECT_FALSE(PopupOrderManager::TipIsShow);
}

TEST_F(PopupOrderManagerTest, AnOfferThatCannotShowOfflineAndAnEmptyChainBothEndAtOnce) {
  Start({.players = {"regular"}, .offline = true});
  Wait(3);
  int ends = 0;
  PopupOrderManager::ShowTipsByName("sale", [&] { ++ends; });
  // No wait stands before this check, so the callback has to run within the call itself.
  EXPECT_EQ(ends, 1);
  PopupOrderManager::CheckCanShowTips(PopupOccasion::LevelStart, [&] { ++ends; });
  EXPECT_EQ(ends, 2);
}

TEST_F(PopupOrderManagerTest, TheChallengesIntroductionEndsItsChainButItsReminderDoesNot) {
  Start({.players = {"regular"}});
  Wait(3);
  for (const auto& [name, button, goesOn] : {std::tuple{"dailyChallengeUnlock", "NewGo", false},
                                             {"dailyChallengeRecommend", "ChallengeGo", true}}) {
    // The callback can outlive this turn of the loop, as the first case leaves it uncalled, so it
    // shares ownership of its flag.
    const auto wentOn = std::make_shared<bool>(false);
    PopupOrderManager::ShowTipsByName(name, [wentOn] { *wentOn = true; });
    Wait(1);
    Do(fmt::format("tap {}", button));
    Wait(3);
    EXPECT_EQ(*wentOn, goesOn) << name;
  }
}
