/*
 * Checks the levels with decorated cells: gold that pays coins, a butterfly that moves on after
 * its word, and words locked under boards or chains. The fixture's map is given another level
 * type, words are typed or solved, and the decorations, coins and effects are compared, also after
 * entering again.
 */
#include "play/board/BoardTest.h"
#include "play/board/LevelArchive.h"
#include "ui/EffectSortLayer.h"
#include "ui/TopCanvasManager.h"

namespace {

class SpecialLevelTest : public BoardTest {
 protected:
  static std::vector<int> CellsWith(LevelType decoration) {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(Board().WordItemCtrlList); ++i) {
      if (Cell(i)->Data->Type == decoration) indexes.push_back(i);
    }
    return indexes;
  }
};

TEST_F(SpecialLevelTest, GoldFallsTheSameWayEachTimeAndEachCellPaysOnce) {
  Open(MapOf(LevelType::Goldlevel));
  const std::vector<int> gold = CellsWith(LevelType::Goldlevel);
  EXPECT_EQ(gold.size(), 5);
  // Cells 3 and 4 belong to COW alone, 7 and 8 to PAN alone, so the first of each pair is
  // expected.
  EXPECT_THAT(gold, testing::IsSupersetOf({3, 7})) << "of two candidates the last is never picked";
  Enter(Level - 1);
  EXPECT_THAT(CellsWith(LevelType::Goldlevel), testing::IsEmpty());
  // Without the code the archive no longer matches the map, so the gold has to be placed anew
  // instead of restored.
  LevelArchive::Get().LevelDataMD5Code = "";
  Enter();
  EXPECT_EQ(CellsWith(LevelType::Goldlevel), gold);

  Do("solve");
  Wait(2);
  Do("expect event CoinReward times 5 RewardCash 2");
  // Five cells at 2 coins on top of the 200 at the start.
  Do("expect record PlayerData.Cash == 210");
  EXPECT_EQ(Board().View->CashText->GetText(), "210");
}

TEST_F(SpecialLevelTest, AGoldCellBurstsTwoAboveTheTopCanvas) {
  Open(MapOf(LevelType::Goldlevel));
  ASSERT_EQ(Cell(3)->Data->Type, LevelType::Goldlevel);
  Tap("3");
  // Types whatever letter the selected cell needs, as the selection moves by itself; COW has three
  // letters, so three rounds are enough to lock cell 3.
  for (int letter = 0; letter < 3 && !Cell(3)->Data->IsLock; ++letter) {
    Type(Board().NowSeleWordCtrl->Data->Word);
  }

  const Ref<Node> top = TopCanvasManager::Instance().GetNode();
  const std::vector<Ref<EffectSortLayer>> bursts = top->GetAll<EffectSortLayer>();
  ASSERT_FALSE(bursts.empty());
  for (const Ref<EffectSortLayer>& burst : bursts) {
    EXPECT_EQ(burst->HightLayer, 2);
    EXPECT_EQ(burst->parentCanvas, top);
    EXPECT_TRUE(burst->IsActive());
    EXPECT_EQ(burst->GetNode()->SortingOrder(), top->SortingOrder() + 2);
    // The particles have a sorting order of their own, so the offset must reach them as well as
    // the burst.
    for (const Ref<Particles>& sparks : burst->GetNode()->GetAll<Particles>()) {
      EXPECT_EQ(sparks->GetNode()->SortingOrder(), top->SortingOrder() + 2);
    }
  }
}

TEST_F(SpecialLevelTest, TheButterflyPaysAndHoldsInputWhileItMovesOn) {
  Open(MapOf(LevelType::ButterFly));
  const std::vector<int> first = CellsWith(LevelType::ButterFly);
  ASSERT_EQ(first.size(), 1);
  Type(Cell(first[0])->Data->FirstWord());
  Do("expect record PlayerData.Cash == 203");
  EXPECT_FALSE(Board().AcceptsInput());

  const std::vector<int> second = CellsWith(LevelType::ButterFly);
  EXPECT_NE(second, first);
  // Enters while the butterfly is still moving; it must be found at its new place, not the old
  // one.
  Enter();
  EXPECT_EQ(Board().NowButtFlySeleWordCtrl, Cell(second.at(0)));
  Do("solve");
  EXPECT_THAT(CellsWith(LevelType::ButterFly), testing::IsEmpty());
}

TEST_F(SpecialLevelTest, AChainedWordOpensAfterTwoCrossingWords) {
  // Word 2, counted from 0, is TOP. Its ends are shared with CAT and PAN, so cell 5 alone shows as
  // covered.
  Open(MapOf(LevelType::Boardlevel, R"({"pre": [], "blockIdx": {"tl": [2]}})"));
  EXPECT_EQ(Grid(), ".....#...");
  Tap("5");
  // A covered cell cannot be selected, so the selection stays at 0.
  EXPECT_EQ(Selected(), "0");

  Type("CAT");
  Enter();
  // One crossing word is not enough, and that count survives coming back; PAN then opens the word.
  EXPECT_EQ(Grid(), "CAT..#...");
  EXPECT_EQ(Board().GetBoardNumByName("COW"), -1);
  Tap("6");
  Type("PAN");
  EXPECT_EQ(Grid(), "CAT...PAN");
  Do("solve");
}

}  // namespace
