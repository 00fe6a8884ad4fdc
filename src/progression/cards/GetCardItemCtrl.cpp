/*
 * Fills one card of a reveal, showing either the new mark or the shards that a duplicate pays.
 */
#include "progression/cards/GetCardItemCtrl.h"

#include "data/tables/CardTables.h"
#include "progression/cards/CardArt.h"

void GetCardItemCtrl::Init(const CardItemData& data) {
  Data = data;
  // Dereferenced unchecked; GetCardUIModule::Init drops cards without a row beforehand.
  const CardsElement& row = *Data.GetCardsData();
  ToTatterAni->SetActive(false);
  FlashEffect->SetActive(false);
  Bg->SetSprite(CardArt::Frame(row));
  Icon->SetSprite(CardArt::Picture(row));
  ShowName->SetText(row.CardName);
  IsNew->SetActive(Data.IsNew);
  ShowTatterNum->SetText(fmt::format("+{}", row.FragmentNum));
  ShowTatterNum->Parent()->SetActive(!Data.IsNew);
}
