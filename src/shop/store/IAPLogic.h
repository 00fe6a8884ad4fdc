#pragma once

#include "play/Logic.h"

// The rules of purchases.
class IAPLogic : public Logic<IAPLogic> {
 public:
  void Init(bool) {}                // TODO(store)
  void SetSubscriptionExpired() {}  // TODO(store)
};
