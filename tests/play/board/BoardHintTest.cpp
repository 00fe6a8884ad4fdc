/*
 * Checks the two aids of the board: what a hint costs, which letter and cell it picks, which words
 * it completes, and how its effects and idle reminder behave. The player starts with 200 coins and
 * two of each aid unless a test lays its own record over that.
 */
#include "play/board/BoardTest.h"

namespace {

using BoardHintTest = BoardTest;

TEST_F(BoardHintTest, DrawsOnStockThenCoinsThenOpensTheShop) {
  Open(MapOf(), R"({"PlayerData": {"HintNum": 1}})");
  // The second tap comes while the first hint is still under way and must not spend anything.
  Tap("TsBtn", 0);
  Tap("TsBtn", 1.2);
  EXPECT_EQ(Grid(), "C........");
  Do("expect record PlayerData.HintNum == 0");
  Do("expect record PlayerData.Cash == 200");

  Tap("TsBtn", 1.2);
  Do("expect event Hint IsUseCash true CostCash 180 HintLetter A");
  // A hint costs 180 coins and 20 are left, so the shop opens and the grid stays as it was.
  Tap("TsBtn", 1.2);
  EXPECT_EQ(Grid(), "CA.......");
  Do("expect record PlayerData.Cash == 20");
  Do("expect event OpenSimpleShopUI From 0");
}

TEST_F(BoardHintTest, AFreeUseComesFirstAndIsReportedAsPaidWithNoCoins) {
  Open(MapOf(), R"({"CardData": {"UseHintNum": 3}})");
  Tap("TsBtn", 1.2);
  Do("expect event Hint IsUseCash true CostCash 0");
  Do("expect record PlayerData.HintNum == 2");
  // The free use takes this counter from 3 straight to 0, not to 2.
  Do("expect record CardData.UseHintNum == 0");
}

TEST_F(BoardHintTest, CostsNothingAndNoLetterIsTakenWithoutASelectedCell) {
  Open();
  Board().SelectWordItemCtrl(nullptr, false);
  Tap("TsBtn");
  Type("C");
  EXPECT_EQ(Tray(), "AACNOOPTW");
  Do("expect record PlayerData.HintNum == 2");
}

TEST_F(BoardHintTest, FetchesItsLetterFromACellThatHoldsItWrongly) {
  Open();
  // Fills the first row with w, c and o. The hint for cell 0 needs the only C, so it is pulled out
  // of cell 1 and the W goes back to the tray.
  Type("WCO");
  Board().SelectWordItemCtrl(Cell(0), false);
  Tap("TsBtn", 1.2);
  EXPECT_EQ(Grid(), "C.o......");
  EXPECT_EQ(Tray(), "AANOPTW");
  Do("expect event Hint FallbackLetter W");
}

TEST_F(BoardHintTest, SolvesTheCrossingWordThatItCorrects) {
  Open(MapOf(LevelType::Normal, R"({"pre": [{"x": 0, "y": 1}, {"x": 0, "y": 2}]})"));
  Type("N");
  Board().SelectWordItemCtrl(Cell(0), false);
  // Makes sure that COW is the crossing word here, not the selected one; its O and W are already
  // given, so the C completes it.
  ASSERT_EQ(Board().NowSelectWords, "CAT");
  Tap("TsBtn", 1.2);
  Do("expect event RightWord RightWord COW");
}

TEST_F(BoardHintTest, ASuperHintRevealsThreeCellsButNoneOfACoveredWord) {
  // COW, TOP and PAN start covered, which leaves the three cells of CAT. Solving CAT uncovers the
  // two words that cross it, but PAN crosses only TOP and keeps its boards.
  Open(MapOf(LevelType::Boardlevel, R"({"pre": [], "blockIdx": {"ol": [1, 2, 3]}})"));
  Tap("FireBtn", 2.5);
  EXPECT_EQ(Grid(), "CAT....##");
  EXPECT_TRUE(Board().AcceptsInput());
  Do("expect record PlayerData.SuperHintNum == 1");
}

TEST_F(BoardHintTest, EachSparkAndBurstInFlightIsItsOwnAndALaterHintReusesThem) {
  Open();
  const BattleUIView& view = *Board().View;
  // The copies of a template in its pool, in drawing order: 1 shown, 0 resting.
  const auto pool = [](const NodeRef& parent, const std::string& name) {
    std::string shown;
    for (const Ref<Node>& copy : parent->Children()) {
      if (copy->Name() == name) shown += copy->IsActive() ? '1' : '0';
    }
    return shown;
  };
  Tap("FireBtn", 0.3);
  EXPECT_EQ(pool(view.moveeffectparent, "Effect"), "111");
  Wait(0.4);
  EXPECT_EQ(pool(view.moveeffectparent, "Effect"), "000");
  EXPECT_EQ(pool(view.remindparent, "OverEffect"), "111");

  Wait(2);
  Tap("TsBtn", 0.3);
  // Still three copies, so none was added; the reused one has moved to the end and is drawn last.
  EXPECT_EQ(pool(view.moveeffectparent, "Effect"), "001");
  Wait(0.4);
  EXPECT_EQ(pool(view.remindparent, "OverEffect"), "001");
}

TEST_F(BoardHintTest, TheButtonFlashesOnlyAfterFifteenIdleSeconds) {
  Open();
  const auto isFlashing = [] { return Board().View->HintShine->GetFloat("_Play") != 0; };
  Wait(10);
  // The tap restarts the idle time: 14 seconds after it nothing flashes, though 24 have passed
  // since the first wait began, and at 16 it does.
  Tap("4", 14);
  EXPECT_FALSE(isFlashing());
  Wait(2);
  EXPECT_TRUE(isFlashing());
}

}  // namespace
