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

}  // namespace GameLogic
