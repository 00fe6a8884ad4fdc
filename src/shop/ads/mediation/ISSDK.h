#pragma once

#include "core/AppConfig.h"
#include "shop/ads/IAdInterface.h"
#include "shop/ads/mediation/ISBanner.h"
#include "shop/ads/mediation/ISInterstitial.h"
#include "shop/ads/mediation/ISRewarded.h"

namespace Corvane::Ad {

// The backend over the ad mediation service.
class ISSDK : public IAdInterface {
 public:
  explicit ISSDK(ISConfig config) : config_(std::move(config)) {}

  void Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded,
            const std::string& playerId) override;
  void ShowBanner() override { banner_.Show(); }
  void HideBanner() override { banner_.Hide(); }
  Task<bool> ShowInterstitial() override { return interstitial_.Show(); }
  Task<bool> ShowRewarded() override { return IsInterstitialOrRV ? ShowInterstitialRV() : rewarded_.Show(); }
  bool IsRewardedAvailable() const override;
  static void OnApplicationPause(bool isPaused);

  // An interstitial may stand in for a rewarded video that pays less, or is missing.
  bool IsInterstitialOrRV = false;

 private:
  Task<bool> ShowInterstitialRV();
  bool CanInterstitialStandIn() const;

  ISConfig config_;
  ISBanner banner_;
  ISInterstitial interstitial_;
  ISRewarded rewarded_;
};

}  // namespace Corvane::Ad

using Corvane::Ad::ISSDK;
