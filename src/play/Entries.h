#pragma once

#include "track/ShopEvents.h"

class LimitedSaleModule;

// What the buttons that several screens share lead to.
namespace Entries {

// Each reports where it was opened from.
void OpenShop(OpenShopUIFrom from, OpenSimpleShopUIFrom simpleFrom);
LimitedSaleModule& OpenOffer(OpenLimitedSaleUIFrom from);
// Or the notice that the race is still locked.
void OpenRace();
// For a play button on the top panel: starts the current level, unless one is already under way below it.
void PlayIfOverHome();

}  // namespace Entries
