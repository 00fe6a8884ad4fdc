#pragma once

#include "analytics/Tracker.h"

// Reports to the vendor's service in its coded keys; not in the Amazon edition.
class UpltvTracker : public Tracker {
 public:
  void Init();

 private:
  // Of the latest opening of one shop screen.
  struct ShopVisit {
    int64_t openTime = 0;
    Properties params;
  };

  void RegisterLifeCycle();
  void RegisterEconomy();
  void RegisterAds();
  template <class Open, class Close, class Click>
  void RegisterShop(const char* ui);
  void LogOpenUI(ShopVisit& visit, const std::string& from, const char* ui);
  void LogCloseUI(const ShopVisit& visit);
  void LogIapBuySucc(const std::string& productId, const std::string& transactionId) const;

  std::map<std::string, ShopVisit> visits_;
  // The screen on which an item was last clicked.
  Properties buySuccParams;
  // Of the first opening of any shop screen since the last close.
  DateTime openShopTime;
};
