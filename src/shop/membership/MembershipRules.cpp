#include "shop/membership/MembershipRules.h"

#include "core/DateTimeUtil.h"
#include "data/remote/ABTestDebug.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"

namespace GameLogic {
namespace {

// Up to the start of today, not to now.
bool HasPassed(int milliseconds, DateTime since) {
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

}  // namespace GameLogic
