#pragma once

#include "engine/base/Task.h"
#include "platform/IStore.h"
#include "platform/desktop/StoreLedger.h"

namespace platform::desktop {

// Sells through a sheet that charges nothing. Under "Desktop.Store", beside Answer and Delay:
//   Available     false fails the initialisation
//   Defer         seconds for which a confirmed purchase waits for approval
//   Subscription  "paid", "trial" or "introductory" for the first week; "lapsed" ends it at the next start
class DesktopStore : public IStore, public engine::Object {
 public:
  void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue,
                  std::string playerId) override;
  const std::vector<Product>& Products() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override;
  void RestoreTransactions(std::function<void(bool)> done) override;
  SubscriptionInfo SubscriptionOf(const Product& product) const override;

 private:
  void Open(const std::vector<ProductDefinition>& catalogue);
  void BillSubscriptions();
  engine::Task<> Sell(Product product);
  void DeliverAll(const std::function<bool(const StoreTransaction&)>& isDue);
  void Deliver(const std::string& transactionId);
  Product* FindProduct(const std::string& productId);

  IStoreListener* listener_ = nullptr;
  std::string playerId_;
  std::vector<Product> products_;
  StoreLedger ledger_;
};

}  // namespace platform::desktop
