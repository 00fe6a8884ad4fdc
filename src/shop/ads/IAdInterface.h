#pragma once

#include "core/Prelude.h"

namespace Corvane::Ad {

// The first showing of one banner ad. The level is its unit's tier, such as "level_1", not a level of the
// game.
struct BannerRecord {
  std::string AdUnitId;
  std::string LevelName;
  MEMBERS(BannerRecord, AdUnitId, LevelName);
};

// An ad backend. Destroying it ends its callbacks, its loops and its banner.
class IAdInterface : public Object {
 public:
  virtual void Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded,
                    const std::string& playerId) = 0;
  virtual bool IsInit() const { return true; }
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // True when one was shown.
  virtual Task<bool> ShowInterstitial() = 0;
  // True when the reward was earned.
  virtual Task<bool> ShowRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual bool IsHighValueRewardedAvailable() const { return false; }
  // Those gathered since the last call.
  virtual std::vector<BannerRecord> FetchAndResetRecords() { return {}; }
};

}  // namespace Corvane::Ad

using Corvane::Ad::BannerRecord;
