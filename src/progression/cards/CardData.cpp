#include "progression/cards/CardData.h"

#include "core/GameEventManager.h"
#include "track/ProgressionEvents.h"

bool CardItemData::IsOpenLock() const { return CardData::Get().IsHaveThisCard(CardID); }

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

void CardData::ClearNewType(int) {}  // TODO(cards)

void CardData::AddCardTatter(int n, bool refreshall) {
  CardTatterNum += n;
  Save();
  if (refreshall) GameEventManager::CardTatterNumChangeAction.Invoke(CardTatterNum);
}

void CardData::SubCardTatter(int n) { AddCardTatter(-n, true); }

void CardData::ChangeAfterFunc() {}  // TODO(cards)
