/*
 * Plays the opening guide on a real board by script, up to the point where the player may choose
 * freely, then measures the guide's panel against each key on that board.
 */
#include "play/board/GameLogicCtrl.h"
#include "progression/tutorial/GuideModule.h"
#include "support/GameTest.h"

namespace {

class FirstLevelsGuideTest : public GameTest {};

// Its keys lie dimmed under the guide, yet the player picks the tile by them.
TEST_F(FirstLevelsGuideTest, TheFreeChoiceLeavesTheTrayInSight) {
  Start();
  Do("until screen GuideUI");
  Wait(0.5);
  Do("tap thisBg");
  Do(R"(until text "Tap the tile U *")");
  Do("tap LetterU");
  Do(R"(until text "Tap the tile M *")");
  Do("tap LetterM");
  Do("until record OtherData.GuideIndex 3");
  Do("board");
  Do("until target GotitBtn");
  Do("tap GotitBtn");
  Do(R"(until text "Feel free to choose *")");
  Wait(0.5);

  const Rect box = FindWidget<Node>(GetModule<GuideModule>()->Panel(), "GuideCommendPanel")->CanvasRect();
  // The panel's lowest y must lie strictly above each key's highest y, so even touching edges
  // fail.
  for (const auto& [letter, key] : GetModule<GameLogicCtrl>()->ChooseItemCtrlsList)
    EXPECT_GT(box.min.y, key->GetNode()->CanvasRect().max.y) << letter;
}

}  // namespace
