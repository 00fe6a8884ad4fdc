#pragma once

#include "data/tables/IapShopTable.h"
#include "play/Logic.h"

// The rules of purchases.
class IAPLogic : public Logic<IAPLogic> {
 public:
  void Init(bool) {}                // TODO(store)
  void SetSubscriptionExpired() {}  // TODO(store)
  const IapShopElement* getIapShopElementByProductIdGroup(const std::string&) {
    return nullptr;
  }  // TODO(store)
};
