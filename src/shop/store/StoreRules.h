#pragma once

#include "core/Prelude.h"
#include "track/ShopEvents.h"

class ShopModule;
struct IapShopElement;

namespace GameLogic {

// Reports the opening, as that of whichever list is in force, and opens the shop.
Ref<ShopModule> OpenShop(OpenShopUIFrom from);

// Restores purchases under the loading overlay, and tells the player the outcome.
void OnRestore();
// The price of the row that costs this one's OldPrice; empty when there is none.
std::string GetOldPrice(const IapShopElement& itemdata);

// Answers whether the purchase was made. The loading overlay covers the wait.
Task<bool> BuyUnderOverlay(std::string productId);
// Tells the player when it is not.
bool CheckStoreIsReachable();
// Prices on the hint buttons depend on the membership.
void RedrawHintButtons();

}  // namespace GameLogic
