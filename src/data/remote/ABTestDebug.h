#pragma once

#include "core/GameConfig.h"

// The shop's A/B switches. The debug panel stores overrides, which only debug mode reads.
namespace ABTestDebug {

::SimplifiedIAPShopListStrategy SimplifiedIAPShopListStrategy();
::SaleOfferStrategy SaleOfferStrategy();
bool IsIncludeBeginnerInShop();
// Never the override.
std::string SubscriptionName();

void SetSimplifiedIAPShopListStrategy(::SimplifiedIAPShopListStrategy strategy);
void SetSaleOfferStrategy(::SaleOfferStrategy strategy);
void SetIsIncludeBeginnerInShop(bool isIncluded);
void SetSubscriptionName(std::string name);

}  // namespace ABTestDebug
