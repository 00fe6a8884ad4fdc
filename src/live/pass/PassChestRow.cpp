/*
 * Shows the chest row of the pass and routes its tap by two facts: whether the golden ticket is
 * bought and whether the chest is ready. Init reads both to set the widgets; OnTap reads them
 * afresh, since either may have changed after the row was drawn.
 */
#include "live/pass/PassChestRow.h"

#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassModule.h"
#include "live/pass/BattlepassBuyUIModule.h"

namespace {

// The order of the checks is a priority: the offer comes before all else, and a ready chest before
// the finished stages.
const char* Message() {
  if (!BattlePassData::Get().BuyGoldenTicket) {
    return "Buy the <color=#f9f044>Golden Ticket</color> to get access to the chest at the end of the "
           "season!";
  }
  if (BattlePassLogic::Instance().IsChestReady()) return "Another reward awaits you!";
  if (BattlePassLogic::Instance().CheckBPProgressIsOver()) {
    return "Get a gift from the chest for every 70 points until the end of the season!";
  }
  return "Complete stage <color=#f9f044>17</color> to get handy surprises until the end of the season!";
}

}  // namespace

void PassChestRow::Init() {
  const bool isBought = BattlePassData::Get().BuyGoldenTicket;
  const bool isReady = BattlePassLogic::Instance().IsChestReady();
  ShowBuyText->SetActive(!isBought);
  CollectText->SetActive(isReady);
  ItemCanGetEffect->SetActive(isReady);
  ItemShowMsg->SetText(Message());
  // With a ticket but no ready chest a tap would have nothing to do, so the button is hidden.
  Item2GetBtn->SetActive(isReady || !isBought);
  Item2GetBtn->OnClick(this, &PassChestRow::OnTap);
}

void PassChestRow::OnTap() {
  if (BattlePassLogic::Instance().IsChestReady()) return GetModule<BattlePassModule>()->OpenChest();
  // The store can deliver a ticket while the row still offers it.
  if (BattlePassData::Get().BuyGoldenTicket) return GetModule<BattlePassModule>()->Init();
  GetModule<BattlepassBuyUIModule>()->StartModule();
}
