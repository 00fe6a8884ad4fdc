/*
 * Builds asset paths from the card table and loads the sprites: frame and mystery picture go by
 * the card's grade, its picture by PicName.
 */
#include "progression/cards/CardArt.h"

#include "core/AssetRules.h"
#include "data/tables/CardTables.h"
#include "progression/cards/CardMngLogic.h"

namespace CardArt {

using GameLogic::LoadAsset;

Sprite Frame(const CardsElement& card) {
  return LoadAsset(fmt::format("CardSets/CardBGlevel{}", card.CardGrade));
}
Sprite Picture(const CardsElement& card) { return LoadAsset("CardItem/" + card.PicName); }
Sprite Mystery(const CardsElement& card) {
  return LoadAsset(fmt::format("CardSets/Cardnonelevel{}", card.CardGrade));
}
Sprite SetPicture(int groupid) {
  // GroupName is also shown as the set's title, so changing that text changes this path too.
  return LoadAsset("CardSets/" + CardMngLogic::Instance().FirstCardOf(groupid).GroupName);
}

}  // namespace CardArt
