#pragma once

#include <deque>

#include "shop/ads/IAdInterface.h"
#include "shop/ads/admob/AdMobBanner.h"

// Keeps the best loaded unit on screen while a banner is wanted, and retries the empty ones every minute.
class AdMobBannerMng : public Object {
 public:
  void Init(const std::vector<std::string>& unitIds);
  void Show();
  void Hide();

  const std::vector<BannerRecord>& FetchCurRecords() const { return bannerRecords_; }
  std::vector<BannerRecord> ResetRecords() { return std::exchange(bannerRecords_, {}); }

  void OnShown(const AdMobBanner& unit);
  void OnLoadSucceeded(const AdMobBanner& unit);
  void OnLoadFailed(const AdMobBanner& unit);

 private:
  Task<> AutoReloadAllAds(double intervalSec);
  Task<> ReloadAllAds();
  AdMobBanner* ChooseBestLoaded();
  void InnerShow();
  void InnerHide();

  std::deque<AdMobBanner> ads_;
  AdMobBanner* curAd_ = nullptr;
  bool isShowing_ = false;
  std::vector<BannerRecord> bannerRecords_;
};
