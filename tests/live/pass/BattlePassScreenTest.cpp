#include "support/GameTest.h"
#include "ui/UI.h"

namespace {

class BattlePassScreenTest : public GameTest {};

// The unlock centres the newly paid row; near the top that would leave the first row cut under the header.
TEST_F(BattlePassScreenTest, ARowThatTheTopShowsWholeLeavesTheListAtItsTop) {
  Start({.players = {"pass", R"({"BattlePassData": {"NowLevel": 3, "OldLevel": 2, "FreeGuide": true,
                                                     "GoldenGuide": true}})"}});
  Do("until target BattlePassBtn");
  Do("tap BattlePassBtn");
  Wait(8);
  ASSERT_EQ(Screen(), "BattlePass");
  const Ref<Node> list = UI::Instance().GetTopUI()->GetNode()->Find("SpanScrollRect");
  EXPECT_EQ(list->Get<ScrollView>()->Offset(), 0);
}

}  // namespace
