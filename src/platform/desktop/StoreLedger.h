#pragma once

#include <string>
#include <vector>

#include "engine/system/Json.h"

namespace platform::desktop {

struct StoreTransaction {
  std::string id;
  std::string productId;
  engine::DateTime date;
  int renewals = 0;
  bool isLapsed = false;
  // The players who have been given it; none while it is unfinished.
  std::vector<std::string> deliveredTo;
  MEMBERS(StoreTransaction, id, productId, date, renewals, isLapsed, deliveredTo);
};

// The stand-in store's books, apart from the save: unfinished purchases, and whatever is owned for good.
class StoreLedger {
 public:
  static StoreLedger Load();
  // Answers whether it reached the disk.
  bool Save() const;

  // In place of any earlier one of the product, unless that is still to be delivered.
  StoreTransaction& Add(const std::string& productId, engine::DateTime date);
  // Null when there is none.
  StoreTransaction* Find(const std::string& transactionId);
  const StoreTransaction* LatestOf(const std::string& productId) const;

  std::vector<StoreTransaction> transactions;
  int lastNumber = 0;
  MEMBERS(StoreLedger, transactions, lastNumber);
};

}  // namespace platform::desktop
