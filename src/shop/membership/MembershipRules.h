#pragma once

#include "core/Prelude.h"

enum class SubscriptionValidity { Unknown = -1, Invalid, Valid };

namespace GameLogic {

// Without a subscription product the membership is not on sale.
bool IsOpenSubscriptionName();
bool CheckCanShowSubscription();
bool CheckCanShowSubscriptionDaily();
// Unknown until the store has answered.
SubscriptionValidity CheckSubsIsValid();
// Pays the first-subscription gift unless it was paid before; answers whether it did.
bool GrantFirstSubscriptionGift();

}  // namespace GameLogic
