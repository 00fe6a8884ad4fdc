#pragma once

#include "platform/AdNotice.h"
#include "platform/ImpressionData.h"
#include "platform/Services.h"

namespace platform {

// Picks among ad networks. Every show ends in Closed or ShowFailed, and a reward comes before that.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual std::string AdvertiserId() = 0;
  virtual std::string PluginVersion() = 0;
  virtual void ValidateIntegration() = 0;
  virtual void LaunchTestSuite() = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  // The service loads these by itself.
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;
  // It shows at the bottom once it has loaded.
  virtual void LoadBanner() = 0;
  virtual void DestroyBanner() = 0;

  AdEvents InterstitialEvents, RewardedEvents, BannerEvents;
  // The record may be missing.
  engine::Signal<const ImpressionData*> ImpressionSucceeded;
};

}  // namespace platform
