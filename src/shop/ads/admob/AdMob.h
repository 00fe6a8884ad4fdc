#pragma once

#include "core/AppConfig.h"
#include "shop/ads/admob/AdMobBannerMng.h"
#include "shop/ads/admob/AdMobFullScreenMng.h"

namespace Corvane::Ad {

// The backend over the mobile-ads service. Each kind of ad has a list of units, best first.
class AdMob : public IAdInterface {
 public:
  explicit AdMob(AdMobConfig config) : Config(std::move(config)) {}

  void Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded,
            const std::string& playerId) override;
  void ShowBanner() override;
  void HideBanner() override;
  Task<bool> ShowInterstitial() override { return interstitialMng.Show(); }
  Task<bool> ShowRewarded() override { return rewardedMng.Show(); }
  bool IsRewardedAvailable() const override { return rewardedMng.IsLoaded(); }
  bool IsHighValueRewardedAvailable() const override { return rewardedMng.IsHighValueLoaded(); }
  std::vector<BannerRecord> FetchAndResetRecords() override { return bannerMng.ResetRecords(); }

  // Every load of every unit asks with this.
  platform::AdRequest CreateAdRequest() const { return {{"game"}}; }
  static void ShowMediationTestSuite();

  const AdMobConfig Config;

 private:
  Task<> Start(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded);

  AdMobBannerMng bannerMng;
  AdMobInterstitialMng interstitialMng;
  AdMobRewardedMng rewardedMng;
};

}  // namespace Corvane::Ad

using Corvane::Ad::AdMob;
