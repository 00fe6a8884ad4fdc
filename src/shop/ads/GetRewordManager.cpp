/*
 * Turns a purchase or a goal's reward into a list of items and shows them on a strip that hides
 * itself again. The two ShowGetReword overloads build the list, and Show does the layout and the
 * timing.
 */
#include "shop/ads/GetRewordManager.h"

#include "core/AssetRules.h"
#include "core/DOTimer.h"
#include "shop/store/ShopProduct.h"
#include "ui/TopPanel.h"

using Type = GetRewordItem::Type;

namespace {

constexpr float ShownSeconds = 1.5f;

// A goal's numbers are not the enum's values, Hint being 2 here and 0 there, so they must be
// looked up and not cast.
const std::map<int, Type> GoalRewards{{2, Type::Hint}, {3, Type::SuperHint}, {4, Type::Ticket}};

}  // namespace

GetRewordManager& GetRewordManager::Instance() {
  return TopPanel<GetRewordManager>("UI/GetRewordManager", false);
}

void GetRewordManager::ShowGetReword(const IapShopElement& Data, bool IsShowRemoveAds) {
  // Such a row gets no strip, and one still showing is hidden.
  if (ShopProduct::TypeOf(Data) == ShopRowType::RemoveAds) return SetActive(false);
  Items items;
  // The 0 is not seen, as the item hides its number for NoAds.
  if (Data.NoAd == 1 && !IsShowRemoveAds) items.emplace_back(Type::NoAds, 0);
  if (Data.HintNum > 0) items.emplace_back(Type::Hint, Data.HintNum);
  if (Data.SuperHintNum > 0) items.emplace_back(Type::SuperHint, Data.SuperHintNum);
  if (ShopProduct::TicketsOf(Data) > 0) items.emplace_back(Type::Ticket, Data.TicketNum);
  Show(items, nullptr);
}

void GetRewordManager::ShowGetReword(int itemType, int itemNum, Action handler) {
  Items items;
  if (GoalRewards.contains(itemType)) items.emplace_back(GoalRewards.at(itemType), itemNum);
  Show(items, std::move(handler));
}

void GetRewordManager::Show(const Items& items, Action handler) {
  // With nothing to show, this also hides a strip left from an earlier call.
  SetActive(!items.empty());
  if (items.empty()) return;
  ani->Play("huodewupinchuru");
  const auto widgets = GameLogic::AddChildrenInLayoutGroup(ItemParent, Item, static_cast<int>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) widgets[i]->Init(items[i].first, items[i].second);
  DOTimer::Delay(this, "getreword", ShownSeconds, [this, handler] {
    // Hidden before the handler runs, so that a handler which shows the strip again is not undone.
    SetActive(false);
    if (handler) handler();
  });
}
