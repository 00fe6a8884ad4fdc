/*
 * Builds the chain of pop-ups for an occasion from the table, then shows them one by one in a
 * routine. The whole chain is settled before the first one opens, so a pop-up is not tested again
 * when its turn comes.
 */
#include "ui/PopupOrderManager.h"

#include "core/GameStart.h"
#include "data/tables/PopupOrderTable.h"
#include "shop/offers/OfferRules.h"
#include "ui/AutomaticPopups.h"

namespace PopupOrderManager {
namespace {

using Rows = std::vector<const PopupOrderElement*>;

int OrderOf(const PopupOrderElement& row, PopupOccasion occasion) {
  switch (occasion) {
    case PopupOccasion::Main: return row.MainOrder;
    case PopupOccasion::LevelStart: return row.LevelStartOrder;
    case PopupOccasion::NextLevel: return row.NextLevelOrder;
    case PopupOccasion::Foreground: return row.ForegroundOrder;
  }
  // At any other occasion every row takes part, in table order.
  return 1;
}

// Opens the chosen offer as a side effect; false leaves the sale out of the chain.
bool OpenOffer() {
  if (GameLogic::GetShowShopPackge() != OfferChosen) return false;
  GameLogic::CreaeteShopPacTimer(OfferOpen);
  return true;
}

Rows Assemble(PopupOccasion occasion) {
  Rows chain;
  for (const PopupOrderElement& row : GetTable<PopupOrderTable>().GetAllElement()) {
    // Order 0 keeps a row out of this occasion, and its test does not run.
    if (OrderOf(row, occasion) == 0) continue;
    // The tests have side effects, so they run also for a row that has no chance.
    if (!CheckCanShowTipsByName(row.Name) || (row.Eat != 0 && !chain.empty())) continue;
    if (row.Name != "sale" || OpenOffer()) chain.push_back(&row);
  }
  // Stable, so rows of equal order keep their table order.
  std::ranges::stable_sort(chain, {},
                           [occasion](const PopupOrderElement* row) { return OrderOf(*row, occasion); });
  return chain;
}

Task<> ShowTipsList(Rows rows, Action overAction) {
  for (const PopupOrderElement* row : rows) {
    // Shared by the callback and the wait, so it lives as long as either needs it.
    const auto isClosed = std::make_shared<bool>(false);
    ShowTipsByName(row->Name, [isClosed] { *isClosed = true; });
    co_await WaitUntil([isClosed] { return *isClosed; });
  }
  TipIsShow = false;
  if (overAction) overAction();
}

}  // namespace

void CheckCanShowTips(PopupOccasion Type, Action overAction) {
  // Set before the routine starts, since an empty chain may clear it at once.
  TipIsShow = true;
  GameStart::Instance().StartRoutine(ShowTipsList(Assemble(Type), std::move(overAction)));
}

bool CheckCanShowTipsByName(std::string_view name) {
  const AutomaticPopup* popup = AutomaticPopup::Find(name);
  return popup && popup->isDue();
}

// An unknown name does nothing, and `overAction` does not run either. A chain never holds one,
// because Assemble has dropped it.
void ShowTipsByName(std::string_view name, Action overAction) {
  if (const AutomaticPopup* popup = AutomaticPopup::Find(name)) popup->show(std::move(overAction));
}

}  // namespace PopupOrderManager
