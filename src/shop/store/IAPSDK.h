#pragma once

#include "core/Prelude.h"
#include "platform/IStore.h"

// The one connection to the store. It grants nothing: IAPLogic does, through OnBuySucc.
class IAPSDK : public Object, public platform::IStoreListener {
 public:
  static IAPSDK& Instance();

  // Does nothing without a network, or when already initialised and not forced.
  void Init(std::vector<platform::ProductDefinition> builder, bool isForce);
  bool IsInitialized() const { return isInitialized_; }

  // True once the goods have been granted. A deferred purchase waits without limit.
  Task<bool> Buy(std::string productId);
  Task<bool> Restore();

  // Empty when the store cannot tell.
  std::string GetLocalPrice(std::string_view name) const;
  // -1 when there are no prices.
  int CalcMaxLocalPriceLength() const;

  // Nothing unless it is a subscription with a usable receipt.
  std::optional<platform::SubscriptionInfo> GetSubscriptionInfo(std::string_view productId) const;
  bool IsValidSubscription(std::string_view productId) const;
  static void PrintSubscriptionInfo(const std::optional<platform::SubscriptionInfo>& info);

  // For every purchase that the store hands over, awaited or not.
  Signal<const platform::Product&> OnBuySucc;

 private:
  enum class Status { NotFinish, Succ, Failed };

  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  void ProcessPurchase(const platform::Product& product) override;
  void OnPurchaseFailed(const platform::Product& product, const std::string& failureReason) override;
  void OnDeferred(const platform::Product& product) override;

  bool StartPurchase(const std::string& productId);
  const platform::Product* FindProduct(std::string_view productId) const;
  void PrintSubscriptionSummary(const platform::Product& product) const;

  bool isInitialized_ = false;
  // By product, so that a renewal of one never passes for the purchase of another.
  std::map<std::string, Status> buyStatus;
  Status appleRestoreStatus = Status::NotFinish;
};
