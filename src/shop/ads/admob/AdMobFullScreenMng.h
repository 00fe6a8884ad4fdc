#pragma once

#include <deque>

#include "shop/ads/admob/AdMobFullScreenUnit.h"

// The interstitial or the rewarded units, of which the best loaded one is shown. Empty until Init.
class AdMobFullScreenMng : public Object {
 public:
  void Init(AdMobFullScreenUnit::Format format, const std::vector<std::string>& unitIds);
  Task<bool> Show();
  bool IsLoaded() const { return std::ranges::any_of(ads_, &AdMobFullScreenUnit::IsLoaded); }
  bool IsHighValueLoaded() const { return !ads_.empty() && ads_.front().IsLoaded(); }

 private:
  Task<> AutoReloadAllAds(double intervalSec);
  Task<> ReloadAllAds(double delaySec);

  std::deque<AdMobFullScreenUnit> ads_;
};
