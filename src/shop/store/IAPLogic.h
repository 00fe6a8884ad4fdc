#pragma once

#include "data/tables/IapShopTable.h"
#include "play/Logic.h"

namespace platform {
struct Product;
}

// The rules of purchases: the catalogue, what a purchase grants, and the subscription's bookkeeping.
class IAPLogic : public Logic<IAPLogic> {
 public:
  void Init(bool isForce);

  // The goods have been granted by the time this answers true.
  Task<bool> Buy(std::string productId);
  Task<bool> Restore();

  // The rows of the current price group, in table order.
  std::vector<const IapShopElement*> getAllIapShopElementByGroup() const;
  // Null when the group has none.
  const IapShopElement* getIapShopElementByProductIdGroup(std::string_view productId) const;

  void OnBuySucc(const std::string& productId, const std::string& transactionId);
  void doBuySuccess(std::string_view productId);
  // For analytics: less, or nothing, while a subscription is on trial.
  float CalcPrice(std::string_view productId) const;

  bool IsValidSubscription(std::string_view productId) const;
  void SetSubscriptionExpired();
  // Whether the last membership bought brought the first gift, which its pop-up then shows; asks only once.
  bool TakeFirstGiftJustPaid();

 private:
  void OnProcessed(const platform::Product& product);
  // Answers whether this billing was counted before.
  static bool UpdateSubscriptionData(const IapShopElement& row, const std::string& transactionId);
  bool IsRestored(const IapShopElement& row) const;
  void PayFirstGiftOfOwnPurchase();

  // Of the last subscription processed.
  std::string subscriptionName;
  // Unset unless a restore is running.
  DateTime restoreClickTime;
  bool isFirstGiftJustPaid_ = false;
};
