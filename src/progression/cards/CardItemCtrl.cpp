/*
 * Draws one card tile and opens the detail panel on a tap. Init works out the look from the table
 * row and the collection, so calling it again redraws the tile.
 */
#include "progression/cards/CardItemCtrl.h"

#include "core/AssetRules.h"
#include "data/tables/CardTables.h"
#include "progression/cards/CardArt.h"
#include "progression/cards/CardGroupDisModule.h"

void CardItemCtrl::Init(const CardItemData& data) {
  Data = data;
  // The card must be in the table, since GetCardsData returns null otherwise.
  const CardsElement& row = *Data.GetCardsData();
  const bool isOwned = Data.IsOpenLock();
  Bg->SetSprite(isOwned ? CardArt::Frame(row) : GameLogic::LoadAsset("CardSets/cardbghuise"));
  Icon->SetSprite(isOwned ? CardArt::Picture(row) : GameLogic::LoadAsset("CardSets/Cardnonelevelhuise"));
  Icon->SetActive(isOwned);
  CardName->SetText(row.CardName);
  CardName->SetActive(isOwned);
  PriceTatterNum->SetText(row.ExchangeNum);
  // A missing card shows its price if it has one, else NoneNameImage; an owned card shows neither.
  PriceTatterNum->Parent()->SetActive(!isOwned && Data.HasShardPrice());
  NoneNameImage->SetActive(!isOwned && !Data.HasShardPrice());
  IsNew->SetActive(Data.IsNew);
  OpenCardDesBtn->OnClick(this, &CardItemCtrl::OpenDetail);
}

void CardItemCtrl::OpenDetail() {
  GetModule<CardGroupDisModule>()->View->CardItemDesCtrl->Init(Data);
  // Redraws without the new mark, now that the card has been looked at.
  Init({Data.CardID, false});
}
