#include "play/Entries.h"

#include "data/remote/ABTestDebug.h"
#include "live/race/MedalRaceModule.h"
#include "live/race/MedalRaceResultModule.h"
#include "live/race/RaceRules.h"
#include "shop/offers/LimitedSaleModule.h"
#include "shop/store/ShopModule.h"

void Entries::OpenShop(OpenShopUIFrom from, OpenSimpleShopUIFrom simpleFrom) {
  if (ABTestDebug::SimplifiedIAPShopListStrategy() != SimplifiedIAPShopListStrategy::None) {
    OpenSimpleShopUITrackEvent{.From = simpleFrom}.Trigger();
  } else {
    OpenShopUITrackEvent{.From = from}.Trigger();
  }
  GetModule<ShopModule>()->StartModule();
}

LimitedSaleModule& Entries::OpenOffer(OpenLimitedSaleUIFrom from) {
  OpenLimitedSaleUITrackEvent{.From = from}.Trigger();
  LimitedSaleModule& offer = *GetModule<LimitedSaleModule>();
  offer.StartModule();
  return offer;
}

void Entries::OpenRace() {
  constexpr int Locked = 2;
  if (GameLogic::CheckMedalResult() == Locked) return GetModule<MedalRaceResultModule>()->StartModule(Locked);
  GetModule<MedalRaceModule>()->StartModule();
}
