/*
 * Opens the shop, an offer, the race or the current level for buttons that several screens share,
 * by starting the module in charge. The shop and the offer send their tracking event first, then
 * start.
 */
#include "play/Entries.h"

#include "data/remote/ABTestDebug.h"
#include "live/race/MedalRaceModule.h"
#include "live/race/MedalRaceResultModule.h"
#include "live/race/RaceRules.h"
#include "play/home/MainUIModule.h"
#include "shop/offers/LimitedSaleModule.h"
#include "shop/store/ShopModule.h"

void Entries::OpenShop(OpenShopUIFrom from, OpenSimpleShopUIFrom simpleFrom) {
  // Both branches open the same module. The strategy only decides which event is sent, so callers
  // name a source for each.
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
  if (GameLogic::CheckMedalResult() == RaceButtonState::Locked) {
    return GetModule<MedalRaceResultModule>()->StartModule(MedalRaceResultModule::LockNotice);
  }
  GetModule<MedalRaceModule>()->StartModule();
}

void Entries::PlayIfOverHome() {
  const Ref<MainUIModule> home = GetModule<MainUIModule>();
  // The button's own panel is on top, so home has to be the second one. With another panel between
  // them the tap starts nothing.
  if (home->IsLoaded() && UI::Instance().GetSecondUI() == home->Panel()) home->EnterNowLevel();
}
