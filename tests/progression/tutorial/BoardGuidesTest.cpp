/*
 * Checks the guides that explain special levels and wrong words on the board. A guide opens while
 * its flag in OtherData is false and lifts the cells it talks about above its overlay; confirming
 * it saves the flag and puts the cells back. The tests open a board with one flag cleared, look at
 * text and cells, and then close the guide in different ways.
 */
#include "play/board/BoardTest.h"
#include "progression/tutorial/GuideModule.h"

namespace {

struct SpecialLevel {
  const char* flag;
  LevelType type;
  const char* variant;
  const char* text;
  // Stays 0 for a guide that points at no particular cells.
  size_t liftedCells;
};

class BoardGuidesTest : public BoardTest {
 protected:
  static std::string Without(const std::string& flag) {
    return R"({"OtherData": {")" + flag + R"(": false}})";
  }
  static size_t LiftedCells() {
    // A node has a sorting value of its own only while its cell is lifted.
    return std::ranges::count_if(Board().WordItemCtrlList,
                                 [](const auto& cell) { return cell->GetNode()->Sorting().has_value(); });
  }
  void Confirm(const std::string& flag) {
    Do("tap GotitBtn");
    Wait(0.5);
    Do("expect record OtherData." + flag + " true");
    EXPECT_EQ(LiftedCells(), 0u);
    EXPECT_EQ(Screen(), "GameLogicCtrlPanel");
  }
};

class SpecialLevelGuideTest : public BoardGuidesTest, public testing::WithParamInterface<SpecialLevel> {};

TEST_P(SpecialLevelGuideTest, ExplainsItselfOnce) {
  const SpecialLevel& level = GetParam();
  Open(MapOf(level.type, level.variant), Without(level.flag));
  Do(fmt::format(R"(expect text "{}*")", level.text));
  EXPECT_EQ(LiftedCells(), level.liftedCells);
  Confirm(level.flag);
  // The flag is saved by now, so entering the level again must lead straight to the board.
  Enter();
  EXPECT_EQ(Screen(), "GameLogicCtrlPanel");
}

// Two of the kinds share Boardlevel, and the key inside blockIdx decides which guide and which
// flag apply. The flag also serves as the name of the test.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialLevelGuideTest,
    testing::Values(
        SpecialLevel{"GoldLevelGuideIsShow", LevelType::Goldlevel, R"({"pre": []})", "Find the coin word", 0},
        SpecialLevel{"ButterFlyGuideIsShow", LevelType::ButterFly, R"({"pre": []})", "Find words where", 3},
        SpecialLevel{"BoardGuideIsShow", LevelType::Boardlevel, R"({"pre": [], "blockIdx": {"ol": [2]}})",
                     "Complete the adjacent word", 3},
        SpecialLevel{"TwoBoardGuideIsShow", LevelType::Boardlevel, R"({"pre": [], "blockIdx": {"tl": [2]}})",
                     "Eliminate the chained", 3}),
    [](const auto& test) { return test.param.flag; });

TEST_F(BoardGuidesTest, AWrongWordIsExplainedAndLeavesTheCloseActionAlone) {
  Open(MapOf(), Without("ErrorGuideIsShow"));
  bool hasRun = false;
  // The action is set before the guide appears, so it would run if closing this guide triggered
  // it.
  GetModule<GuideModule>()->SetAction([&] { hasRun = true; });
  Type("COT");
  EXPECT_EQ(LiftedCells(), 3u);
  Confirm("ErrorGuideIsShow");
  EXPECT_FALSE(hasRun);
}

TEST_F(BoardGuidesTest, AnOverlayThatIsTakenAwayDropsItsCellsAndSavesNothing) {
  Open(MapOf(), Without("ErrorGuideIsShow"));
  Type("COT");
  // Removing the panel skips the button. The cells must still go back, but the flag stays false
  // because the player has not confirmed anything.
  UI::Instance().RemoveChild(GetModule<GuideModule>()->Panel());
  EXPECT_EQ(LiftedCells(), 0u);
  Do("expect record OtherData.ErrorGuideIsShow false");
}

}  // namespace
