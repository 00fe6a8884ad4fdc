#pragma once

#include "data/save/Storage.h"

// The bookkeeping of the current subscription.
class IAPData : public MainRecord<IAPData> {
 public:
  int Version = 1;
  int SubscriptionNum = -1;  // Billings beyond the first; -1 with no subscription.
  std::string OriginalTransactionId;
  DateTime PurchaseDate;  // Of the latest billing seen.
  MEMBERS(IAPData, Version, SubscriptionNum, OriginalTransactionId, PurchaseDate);
};
