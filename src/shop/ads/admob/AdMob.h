#pragma once

#include "core/AppConfig.h"
#include "shop/ads/admob/AdMobBannerMng.h"
#include "shop/ads/admob/AdMobFullScreenMng.h"

// The backend over the mobile-ads service. Each kind of ad has a list of units, best first.
class AdMob : public IAdInterface {
 public:
  explicit AdMob(AdMobConfig config) : config_(std::move(config)) {}

  void Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded,
            const std::string& playerId) override;
  void ShowBanner() override { bannerMng_.Show(); }
  void HideBanner() override { bannerMng_.Hide(); }
  Task<bool> ShowInterstitial() override { return interstitialMng_.Show(); }
  Task<bool> ShowRewarded() override { return rewardedMng_.Show(); }
  bool IsRewardedAvailable() const override { return rewardedMng_.IsLoaded(); }
  bool IsHighValueRewardedAvailable() const override { return rewardedMng_.IsHighValueLoaded(); }
  std::vector<BannerRecord> FetchAndResetRecords() override { return bannerMng_.ResetRecords(); }

  static platform::AdRequest CreateAdRequest() { return {{"game"}}; }
  static void ShowMediationTestSuite();

 private:
  Task<> Start(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded);

  AdMobConfig config_;
  AdMobBannerMng bannerMng_;
  AdMobInterstitialMng interstitialMng_;
  AdMobRewardedMng rewardedMng_;
};
