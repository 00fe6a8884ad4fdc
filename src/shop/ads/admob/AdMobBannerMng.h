#pragma once

#include <deque>

#include "shop/ads/IAdInterface.h"
#include "shop/ads/admob/AdMobBanner.h"

namespace Corvane::Ad {

// Keeps the best loaded unit on screen while a banner is wanted, and retries the empty ones every minute.
class AdMobBannerMng : public Object {
 public:
  void Init(AdMob& adMob);
  // What the backend's ShowBanner and HideBanner do.
  void Show();
  void Hide();

  const std::vector<BannerRecord>& FetchCurRecords() const { return bannerRecords; }
  std::vector<BannerRecord> ResetRecords() { return std::exchange(bannerRecords, {}); }

  void OnShown(const AdMobBanner& unit);
  void OnLoadSucceeded(const AdMobBanner& unit);
  void OnLoadFailed(const AdMobBanner& unit);

 private:
  void InnerInit(AdMob& adMob);
  Task<> AutoReloadAllAds(double intervalSec);
  Task<> ReloadAllAds();
  AdMobBanner* ChooseBestLoaded();
  void InnerShow();
  void InnerHide();

  std::deque<AdMobBanner> ads;
  AdMobBanner* curAd = nullptr;
  bool isShowing = false;
  std::vector<BannerRecord> bannerRecords;
};

}  // namespace Corvane::Ad
