/*
 * Splits one ad interface between two backends: full-screen calls and the rewarded check go to
 * mediation_, while banner calls and banner records go to adMob_. Init has to reach both before
 * either can serve its share.
 */
#pragma once

#include "shop/ads/admob/AdMob.h"
#include "shop/ads/mediation/ISSDK.h"

namespace Corvane::Ad {

// Full-screen ads from the mediation service, banners from the mobile-ads service.
class HybridAd : public IAdInterface {
 public:
  HybridAd(const ISConfig& isConfig, const AdMobConfig& adMobConfig)
      : mediation_(isConfig), adMob_(adMobConfig) {}

  // The caller's three flags are ignored because the split is fixed here: each backend starts just
  // the kinds that this class later asks of it.
  void Init(bool, bool, bool, const std::string& playerId) override {
    mediation_.Init(/*isInitBanner=*/false, /*isInitInterstitial=*/true, /*isInitRewarded=*/true, playerId);
    adMob_.Init(/*isInitBanner=*/true, /*isInitInterstitial=*/false, /*isInitRewarded=*/false, playerId);
  }
  void ShowBanner() override { adMob_.ShowBanner(); }
  void HideBanner() override { adMob_.HideBanner(); }
  Task<bool> ShowInterstitial() override { return mediation_.ShowInterstitial(); }
  Task<bool> ShowRewarded() override { return mediation_.ShowRewarded(); }
  bool IsRewardedAvailable() const override { return mediation_.IsRewardedAvailable(); }
  std::vector<BannerRecord> FetchAndResetRecords() override { return adMob_.FetchAndResetRecords(); }

  ISSDK& Mediation() { return mediation_; }

 private:
  ISSDK mediation_;
  AdMob adMob_;
};

}  // namespace Corvane::Ad
