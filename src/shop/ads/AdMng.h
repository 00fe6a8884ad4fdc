#pragma once

#include "core/AppConfig.h"
#include "shop/ads/IAdInterface.h"

namespace Corvane::Ad {

// Passes every ad call on to the one backend. Screens ask it what is available, and show ads through AdLogic.
// Before Init there are no ads.
class AdMng {
 public:
  static AdMng& Instance();

  // Shuts down the backend of an earlier start-up.
  void Init(const std::string& playerId, const ISConfig& isConfig, const AdMobConfig& adMobConfig);
  bool IsInit() const { return ad_ && ad_->IsInit(); }

  void ShowBanner();
  void HideBanner();
  Task<bool> ShowInterstitial() { return ad_ ? ad_->ShowInterstitial() : Task<bool>(); }
  Task<bool> ShowRewarded() { return ad_ ? ad_->ShowRewarded() : Task<bool>(); }
  bool IsRewardedAvailable() const { return ad_ && ad_->IsRewardedAvailable(); }
  bool IsHighValueRewardedAvailable() const { return ad_ && ad_->IsHighValueRewardedAvailable(); }
  std::vector<BannerRecord> FetchAndResetRecords();
  // Lets an interstitial that pays more stand in for a rewarded video.
  void RvSetInterstitialOrRV(bool b);

  static std::string GetAdvertiserId();
  static void PauseAudio();
  static void ResumeAudio();

 private:
  std::unique_ptr<IAdInterface> ad_;
};

}  // namespace Corvane::Ad

using Corvane::Ad::AdMng;
