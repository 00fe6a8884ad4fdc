#pragma once

#include "data/save/Storage.h"

// The bookkeeping of the current subscription.
class IAPData : public MainRecord<IAPData> {
 public:
  int Version = 1;
  int SubscriptionNum = -1;  // Billings beyond the first; -1 with no subscription.
  std::string OriginalTransactionId;
  DateTime PurchaseDate;  // Of the latest billing seen.
  // A subscription that the player has asked to buy here, until its first gift is paid or the purchase fails.
  std::string BuyingSubscription;
  MEMBERS(IAPData, Version, SubscriptionNum, OriginalTransactionId, PurchaseDate, BuyingSubscription);
};
