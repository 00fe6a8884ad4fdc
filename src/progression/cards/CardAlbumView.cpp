/*
 * Draws the balances and the arrows of a card page; the balances are drawn once from the saved
 * records and again at each change event.
 */
#include "progression/cards/CardAlbumView.h"

#include "core/GameEventManager.h"
#include "data/save/PlayerData.h"
#include "progression/cards/CardData.h"

void CardAlbumView::ShowBalances() {
  GameEventManager::cashChangeAction.Subscribe(this, &CardAlbumView::ShowCash);
  GameEventManager::CardTatterNumChangeAction.Subscribe(this, &CardAlbumView::ShowShards);
  ShowCash(PlayerData::Get().Cash);
  ShowShards(CardData::Get().CardTatterNum);
}

// With 3 pages, index 0 hides Left and index 2 hides Right.
void CardAlbumView::ShowArrows(int index, int count) {
  Left->SetActive(index > 0);
  Right->SetActive(index < count - 1);
}
