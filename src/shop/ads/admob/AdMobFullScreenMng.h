#pragma once

#include <deque>

#include "shop/ads/admob/AdMobFullScreenUnit.h"

// Units of one format, of which the best loaded one is shown. Empty until Init.
class AdMobFullScreenMng : public Object {
 public:
  Task<bool> Show();

 protected:
  void InnerInit(AdMobFullScreenUnit::Format format, const std::vector<std::string>& unitIds);
  Task<> ReloadAllAds(double delaySec);

  std::deque<AdMobFullScreenUnit> ads_;
};

// Loads at the start and after each show.
class AdMobInterstitialMng : public AdMobFullScreenMng {
 public:
  void Init(const std::vector<std::string>& unitIds);
};

// Also tries its empty units again every minute.
class AdMobRewardedMng : public AdMobFullScreenMng {
 public:
  void Init(const std::vector<std::string>& unitIds);
  bool IsLoaded() const { return std::ranges::any_of(ads_, &AdMobFullScreenUnit::IsLoaded); }
  bool IsHighValueLoaded() const { return !ads_.empty() && ads_.front().IsLoaded(); }

 private:
  Task<> AutoReloadAllAds(double intervalSec);
};
