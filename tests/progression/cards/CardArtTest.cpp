#include "data/tables/CardTables.h"
#include "progression/cards/CardArt.h"
#include "support/GameTest.h"

using CardArtTest = GameTest;

// Sprites are cached by their name alone, so a card named like a set would borrow the set's picture.
TEST_F(CardArtTest, EveryCardAndSetHasItsOwnPicture) {
  Start({.players = {"regular"}});
  for (const CardsElement& card : GetTable<CardsTable>().GetAllElement()) {
    EXPECT_EQ(CardArt::Picture(card).Name(), "CardItem/" + card.PicName);
    EXPECT_EQ(CardArt::SetPicture(card.GroupId).Name(), "CardSets/" + card.GroupName);
  }
}
