/*
 * Keeps a label and a price key in step with the shared shop timer through two events, one
 * carrying each new time text and one for the end.
 */
#include "shop/offers/OfferClock.h"

#include "core/TimeRules.h"
#include "shop/offers/OfferRules.h"
#include "shop/store/StoreRules.h"

void OfferClock::Follow(Ref<Text> label, Ref<Button> priceKey) {
  // Both are stored first, because ShowEnded uses them even when there is no timer.
  label_ = std::move(label);
  priceKey_ = std::move(priceKey);
  const Ref<DOTimer> timer = GameLogic::shopTimer();
  if (!timer) return ShowEnded();

  ShowTimeLeft(GameLogic::GetSceondsToSting(timer->GetLeftTime()));
  GameEventManager::ShoppacUpdateEvent.Subscribe(this, &OfferClock::ShowTimeLeft);
  GameEventManager::ShoppacOverEvent.Subscribe(this, &OfferClock::OnOfferOver);
}

void OfferClock::ShowEnded() {
  ShowTimeLeft("00:00");
  GameLogic::SetBuyable(priceKey_, false);
}

void OfferClock::OnOfferOver() {
  GameLogic::ClearLimitedOffer();
  ShowEnded();
}
