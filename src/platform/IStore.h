#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/system/DateTime.h"
#include "platform/Services.h"

namespace platform {

namespace StoreName {
inline constexpr char GooglePlay[] = "GooglePlay";
inline constexpr char Amazon[] = "AmazonApps";
inline constexpr char Apple[] = "AppleAppStore";
inline constexpr char Mac[] = "MacAppStore";
}  // namespace StoreName

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  // By the store's name.
  std::map<std::string, std::string> storeIds;
  // For a store that keeps no listing of its own.
  std::string title;
  std::string price;
};

struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;
  std::string localizedTitle;
  std::string localizedPrice;
  // Of its latest purchase; empty when there is none. The receipt is JSON with "Store" and "Payload".
  std::string transactionId;
  std::string receipt;
};

struct SubscriptionInfo {
  enum Answer { No, Yes, Unsupported };

  bool IsFreeTrial() const { return freeTrial == Yes; }
  bool IsIntroductoryPricePeriod() const { return introductoryPricePeriod == Yes; }

  // Of the latest billing.
  engine::DateTime purchaseDate;
  engine::DateTime expireDate;
  engine::DateTime cancelDate;
  engine::TimeSpan remainingTime;
  Answer subscribed = Unsupported;
  Answer expired = Unsupported;
  Answer cancelled = Unsupported;
  Answer freeTrial = Unsupported;
  Answer autoRenewing = Unsupported;
  Answer introductoryPricePeriod = Unsupported;
  std::string introductoryPrice;
  engine::TimeSpan introductoryPeriod;
  int introductoryCycles = 0;
};

// Called on the main thread, never from within the request.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  // Also for renewals and restored purchases. The transaction is finished once this returns.
  virtual void ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
  // It waits for somebody's approval.
  virtual void OnDeferred(const Product& product) = 0;
};

// The in-app purchase service.
class IStore {
 public:
  virtual ~IStore() = default;

  // Then delivers unfinished transactions and, but on Apple's store, what this player has not yet been given.
  virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue,
                          std::string playerId) = 0;
  virtual const std::vector<Product>& Products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Apple's store only: delivers all that is owned, then answers.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
  // For a subscription that has a receipt.
  virtual SubscriptionInfo SubscriptionOf(const Product& product) const = 0;
};

}  // namespace platform
