#pragma once

#include "core/Prelude.h"

struct IapShopElement;

namespace GameLogic {

// Restores purchases under the loading overlay, and tells the player the outcome.
void OnRestore();
// The price of the row that costs this one's OldPrice; empty when there is none.
std::string GetOldPrice(const IapShopElement& itemdata);

// Answers whether the purchase was made. The loading overlay covers the wait.
Task<bool> BuyUnderOverlay(std::string productId);
// Shows the arrival of coins that the player already has. With none, `over` runs at once.
void FlyGrantedCoins(const NodeRef& start, const NodeRef& target, const Ref<Text>& counter, int coins,
                     Action over);
// A price key that cannot be pressed turns grey.
void SetBuyable(const Ref<Button>& key, bool isBuyable);
// Tells the player when it is not.
bool CheckStoreIsReachable();
// Prices on the hint buttons depend on the membership.
void RedrawHintButtons();

}  // namespace GameLogic
