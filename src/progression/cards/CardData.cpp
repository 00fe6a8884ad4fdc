/*
 * Keeps the player's cards and shards, and joins an owned id to its row in the card table. A
 * change updates the record, saves it and can raise an event for listeners. ChangeAfterFunc moves
 * the place in the drop order back when the order differs from the one last seen.
 */
#include "progression/cards/CardData.h"

#include "core/GameEventManager.h"
#include "data/save/SecurityUtil.h"
#include "data/tables/CardTables.h"
#include "track/ProgressionEvents.h"

namespace {

constexpr int NotForSale = -1;
// Part of the fingerprint that saves hold.
constexpr char FingerprintSuffix[] = "10010";

}  // namespace

const CardsElement* CardItemData::GetCardsData() const {
  const CardsTable& table = GetTable<CardsTable>();
  if (table.HaveElement(CardID)) return table.GetElement(CardID);
  Log::Error("出错了ID在表里找不到---- {}", CardID);
  return nullptr;
}

bool CardItemData::HasShardPrice() const {
  const CardsElement* row = GetCardsData();
  // A card with no table row counts as not for sale.
  return row && row->ExchangeNum != NotForSale;
}

bool CardItemData::IsOpenLock() const { return CardData::Get().IsHaveThisCard(CardID); }

// Callers check ownership first: a duplicate is logged and dropped, with no event and no save.
void CardData::AddCardItemData(int id, bool isNew) {
  if (IsHaveThisCard(id)) {
    Log::Error("出问题了加牌的地方没有判断是否有这张牌");
    return;
  }
  GetCardItemDataList.push_back({id, isNew});
  CollectCardTrackEvent{.cardNum = 1}.Trigger();
  GameEventManager::CardNewChangeAction.Invoke();
  Save();
}

bool CardData::IsHaveThisCard(int id) const {
  return std::ranges::find(GetCardItemDataList, id, &CardItemData::CardID) != GetCardItemDataList.end();
}

CardItemData* CardData::GetThisCard(int id) {
  const auto card = std::ranges::find(GetCardItemDataList, id, &CardItemData::CardID);
  return card == GetCardItemDataList.end() ? nullptr : &*card;
}

void CardData::ClearNewType(int group) {
  for (const CardsElement& row : GetTable<CardsTable>().GetAllElement()) {
    CardItemData* card = row.GroupId == group ? GetThisCard(row.Id) : nullptr;
    if (card) card->IsNew = false;
  }
  GameEventManager::CardNewChangeAction.Invoke();
  Save();
}

// A negative n spends. The balance is not checked here, so a spender compares it with the price
// beforehand, as CardItemDesCtrl::Exchange does.
void CardData::AddCardTatter(int n, bool refreshall) {
  CardTatterNum += n;
  Save();
  if (refreshall) GameEventManager::CardTatterNumChangeAction.Invoke(CardTatterNum);
}

void CardData::SubCardTatter(int n) { AddCardTatter(-n, /*refreshall=*/true); }

void CardData::ChangeAfterFunc() {
  const auto& order = GetTable<CardOrderTable>().GetAllElement();
  std::string ids;
  for (const CardOrderElement& row : order) ids += std::to_string(row.CardId);

  const std::string fingerprint = SecurityUtil::CalcMD5(ids) + FingerprintSuffix;
  // The exchange stores the new fingerprint and yields the old one, so an unchanged order leaves
  // ChapterGetNum alone.
  if (std::exchange(CardOrderMd5Msg, fingerprint) != fingerprint) {
    const auto missing = std::ranges::find_if(order, [this](const CardOrderElement& row) {
      return row.CardId != 0 && !IsHaveThisCard(row.CardId);
    });
    // ChapterGetNum counts from 1. If the second entry is the first one missing, the result is 1 +
    // 1 = 2: a place of 7 goes back to 2, while a place of 1 stays.
    if (missing != order.end()) ChapterGetNum = std::min<int>(ChapterGetNum, missing - order.begin() + 1);
  }
  Save();
}
