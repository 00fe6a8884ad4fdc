#pragma once

#include <deque>

#include "shop/ads/admob/AdMobInterstitial.h"
#include "shop/ads/admob/AdMobRewarded.h"

namespace Corvane::Ad {

// Units of one kind, of which the best loaded one is shown. Empty until Init.
template <class Unit>
class AdMobFullScreenMng : public Object {
 public:
  Task<bool> Show() {
    const bool hasSucceeded = co_await InnerShow();
    ReloadAllAds(ReloadDelay).Detach();
    co_return hasSucceeded;
  }
  bool IsLoaded() const { return std::ranges::any_of(ads, &Unit::IsLoaded); }

 protected:
  static constexpr double ReloadDelay = 1;

  void InnerInit(AdMob& adMob, const std::vector<std::string>& unitIds) {
    for (const std::string& id : unitIds) ads.emplace_back(id, static_cast<int>(ads.size()), adMob);
  }
  Task<> ReloadAllAds(double delaySec) {
    co_await WaitSeconds(delaySec);
    for (Unit& unit : ads) {
      if (unit.CanLoad()) co_await unit.Load();
    }
  }
  Task<bool> InnerShow() {
    const auto best = std::ranges::find_if(ads, &Unit::IsLoaded);
    if (best == ads.end()) co_return false;
    co_return co_await best->Show();
  }

  std::deque<Unit> ads;
};

// Loads at the start and after each show.
class AdMobInterstitialMng : public AdMobFullScreenMng<AdMobInterstitial> {
 public:
  void Init(AdMob& adMob);
};

// Also tries its empty units again every minute.
class AdMobRewardedMng : public AdMobFullScreenMng<AdMobRewarded> {
 public:
  void Init(AdMob& adMob);
  bool IsHighValueLoaded() const { return !ads.empty() && ads.front().IsLoaded(); }

 private:
  Task<> AutoReloadAllAds(double intervalSec);
};

}  // namespace Corvane::Ad
