/*
 * Answers whether the membership offer and the daily coins may pop up and whether the subscription
 * still holds, and pays the first gift. The checks work from saved data, settings and the store's
 * answer; GrantFirstSubscriptionGift is the one that writes, and its saved flag keeps a second
 * call from paying again.
 */
#include "shop/membership/MembershipRules.h"

#include "core/DateTimeUtil.h"
#include "data/remote/ABTestDebug.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/StorageHelp.h"
#include "shop/store/IAPData.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"
#include "track/ShopEvents.h"

namespace GameLogic {
namespace {

// Up to the start of today, not to now.
bool HasPassed(int milliseconds, DateTime since) {
  // Measuring to midnight keeps the result the same all day: a stamp from 22:00 yesterday gives
  // two hours, 7,200,000 ms, at any time today. A stamp made today gives zero or less, so no
  // positive wait has passed.
  return (DateTimeUtil::Now().Date() - since).TotalMilliseconds() >= milliseconds;
}

}  // namespace

bool IsOpenSubscriptionName() { return !ABTestDebug::SubscriptionName().empty(); }

bool CheckCanShowSubscription() {
  const PlayerData& player = PlayerData::Get();
  return IsOpenSubscriptionName() && player.Level >= GameConfig::Membership::PopupFirstLevel &&
         !player.IsMembership() &&
         HasPassed(GameConfig::Membership::PopupInterval, OtherData::Get().LastShowSubscriptionTime);
}

bool CheckCanShowSubscriptionDaily() {
  return PlayerData::Get().IsMembership() &&
         HasPassed(GameConfig::OneDay, OtherData::Get().LastGetSubscriptionTimeDR);
}

SubscriptionValidity CheckSubsIsValid() {
  if (!IAPSDK::Instance().IsInitialized()) return SubscriptionValidity::Unknown;
  const bool isValid = IAPLogic::Instance().IsValidSubscription(PlayerData::Get().SubscriptionName);
  return isValid ? SubscriptionValidity::Valid : SubscriptionValidity::Invalid;
}

bool GrantFirstSubscriptionGift() {
  using namespace GameConfig::Membership;
  // Named, so that it lives until the function returns and spans both saves.
  const StorageHelp::Together together;
  // The pending purchase is cleared even when the gift was paid before, hence ahead of the early
  // return.
  if (!IAPData::Get().BuyingSubscription.empty()) {
    IAPData::Get().BuyingSubscription.clear();
    IAPData::Get().Save();
  }
  if (OtherData::Get().IsGetFirstSubscriptionGift) return false;
  PlayerData::Get().AddCash(FirstCash, true);
  PlayerData::Get().AddHint(FirstHintNum, true);
  PlayerData::Get().AddSuperHint(FirstSuperHintNum, true);
  OtherData::Get().IsGetFirstSubscriptionGift = true;
  OtherData::Get().Save();
  MembershipFirstTrackEvent{
      .RewardCash = FirstCash, .HintNum = FirstHintNum, .SuperHintNum = FirstSuperHintNum}
      .Trigger();
  return true;
}

}  // namespace GameLogic
