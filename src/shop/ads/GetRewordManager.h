#pragma once

#include "shop/ads/GetRewordItem.h"
#include "ui/UIPanel.h"

struct IapShopElement;

// The strip that shows for a moment what has just been bought or won, coins aside. It grants nothing.
class GetRewordManager : public UIPanel {
 public:
  static GetRewordManager& Instance();

  // `IsShowRemoveAds`: the player was free of ads before this purchase.
  void ShowGetReword(const IapShopElement& Data, bool IsShowRemoveAds);
  // A goal's reward: 2 hints, 3 super hints, 4 tickets. `handler` runs when the strip hides; for any other
  // type there is no strip, and it never runs.
  void ShowGetReword(int itemType, int itemNum, Action handler);

  // Where a purchase's coins fly from.

  WIDGET(Node, ItemParent);

 private:
  using Items = std::vector<std::pair<GetRewordItem::Type, int>>;

  void Show(const Items& items, Action handler);

  WIDGET(GetRewordItem, Item);
  WIDGET_AT(Animator, ani, ".");
};
