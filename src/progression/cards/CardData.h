#pragma once

#include "data/save/Storage.h"

struct CardsElement;

// An owned card, or a card on its way to a screen.
struct CardItemData {
  int CardID = 0;
  bool IsNew = false;  // Owned: not yet looked at. On its way: not a duplicate.
  MEMBERS(CardItemData, CardID, IsNew);

  // Null, with an error in the log, when the table has no such card.
  const CardsElement* GetCardsData() const;
  bool HasShardPrice() const;
  bool IsOpenLock() const;
  // Whether packs can hold it.
  bool GetCanBuy() const { return std::to_string(CardID).starts_with('1'); }
};

// A card set and the privilege that it grants.
struct CardGroupData {
  int GroupID = 0;
  int GroupEffectType = 0;
  int GroupEffectValue = 0;
  MEMBERS(CardGroupData, GroupID, GroupEffectType, GroupEffectValue);
};

// The player's card collection. Each operation that changes it saves it.
class CardData : public MainRecord<CardData> {
 public:
  std::vector<CardItemData> GetCardItemDataList;  // In the order they were got.
  int CardTatterNum = 0;                          // Shards.
  int BuyCardNum = 1;                             // The number of the next pack.
  int NoGetNewCardNum = 0;                        // Packs in a row with no new card.
  int ChapterGetNum = 1;                          // The next entry of the drop order.
  int ChapterGetIndex = 1;                        // The next chapter that pays cards.
  int DCGetCardIndex = 0;
  std::string CardOrderMd5Msg;
  bool BuyCardGuide = false;
  bool CardTatterGuide = false;
  int UseHintNum = 0;  // Counted toward the next free one, as is the next.
  int UseSuperHintNum = 0;
  MEMBERS(CardData, GetCardItemDataList, CardTatterNum, BuyCardNum, NoGetNewCardNum, ChapterGetNum,
          ChapterGetIndex, DCGetCardIndex, CardOrderMd5Msg, BuyCardGuide, CardTatterGuide, UseHintNum,
          UseSuperHintNum);

  void AddCardItemData(int id, bool isNew);
  bool IsHaveThisCard(int id) const;
  // Null when not owned; valid until a card is added.
  CardItemData* GetThisCard(int id);
  void ClearNewType(int group);

  void AddCardTatter(int n, bool refreshall);
  void SubCardTatter(int n);

  // After an update has changed the drop order, goes back to the first card that is still missing.
  void ChangeAfterFunc();
};
