#include "play/board/BoardTest.h"

namespace {

// Hasty and careless play on the shipped levels, left and resumed at any moment.
class BoardRandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int Moves = 150;

  template <class List>
  static auto AnyOf(const List& list) {
    return *std::next(list.begin(), Random::Range(0, static_cast<int>(list.size())));
  }

  void MakeMove() {
    const int roll = Random::Range(0, 100);
    if (roll < 60) return AnyOf(Board().ChooseItemCtrlsList).second->ThisBtn->Click();
    if (roll < 90) return AnyOf(Board().WordItemCtrlList)->ThisBtn->Click();
    if (roll < 95) return Board().View->TsBtn->Click();
    if (roll < 97) return Board().View->FireBtn->Click();
    StartBoard();
  }

  // Each letter that the grid still needs is in the tray or in some cell.
  static void ExpectNoLetterLost() {
    std::string needed, held = Tray();
    for (const auto& cell : Board().WordItemCtrlList) {
      if (cell->CheckIsCanEnter()) needed += cell->Data->Word;
      if (cell->IsEntered()) held += cell->NowWord();
    }
    EXPECT_THAT(held, testing::UnorderedElementsAreArray(needed)) << Grid();
  }
};

TEST_P(BoardRandomPlayTest, LosesNoLetterAndCanStillBeFinished) {
  const int level = GetParam();
  Start({.players = {
             "regular",
             fmt::format(R"({{"PlayerData": {{"Level": {}, "HintNum": 50, "SuperHintNum": 50}}}})", level)}});
  Do("board");
  for (int move = 0; move < Moves && Board().GamePlaying; ++move) {
    MakeMove();
    Wait(Random::Range(0.f, 0.5f));
    if (Board().AcceptsInput()) ExpectNoLetterLost();
  }
  if (Board().GamePlaying) Do("solve");
  Do("until screen Settlement");
  Do("expect event LevelFinish times 1");
  EXPECT_EQ(PlayerData::Get().Level, level + 1);
}

// A plain, a butterfly, a chained and a gold level.
INSTANTIATE_TEST_SUITE_P(Levels, BoardRandomPlayTest, testing::Values(40, 42, 47, 52),
                         testing::PrintToStringParamName());

}  // namespace
