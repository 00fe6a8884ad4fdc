/*
 * Presses the same keys before and after TestLuckSpan is added to a node: without it the hints
 * stay at 3, with it they reach 13 and the card list ends three short of the table.
 */
#include "data/tables/CardTables.h"
#include "devtools/TestLuckSpan.h"
#include "progression/cards/CardData.h"
#include "support/GameTest.h"

using TestLuckSpanTest = GameTest;

TEST_F(TestLuckSpanTest, KeysDoNothingInTheShippedSceneButCheatWhereItIsPlaced) {
  Start({.players = {"regular"}});
  for (const char* step :
       {"key L", "key A", "expect record PlayerData.HintNum 3", "expect screen MainUI", "expect no shown GM"})
    Do(step);

  Node::Create("Cheats")->Add<devtools::TestLuckSpan>();
  for (const char* step : {"key L", "key S", "key A", "expect record PlayerData.HintNum 13"}) Do(step);
  EXPECT_EQ(CardData::Get().GetCardItemDataList.size(), GetTable<CardsTable>().GetAllElement().size() - 3);
}
