#pragma once

#include "shop/store/ShopProduct.h"

enum class ShopListType { Simple, Full };

// Which rows the shop shows, and in what order. A row that the table lacks is left out.
namespace ShopList {

using Rows = std::vector<const IapShopElement*>;

Rows GetShopList(ShopListType type);
// At most `getcount` rows, around or just above that price; cheapest first.
Rows GetShopByType(ShopRowType type, int getcount, float hightPrice);

}  // namespace ShopList
