/*
 * Creates the units and starts their loading: one pass for interstitials, a pass every 60 seconds
 * for videos. Passes are detached and may overlap, but CanLoad admits only units in state None.
 */
#include "shop/ads/admob/AdMobFullScreenMng.h"

#include "shop/ads/admob/AdMob.h"

namespace Corvane::Ad {

void AdMobInterstitialMng::Init(AdMob& adMob) {
  InnerInit(adMob, adMob.Config.InterstitialUnitIds);
  ReloadAllAds(0).Detach();
}

void AdMobRewardedMng::Init(AdMob& adMob) {
  constexpr double VideoReloadInterval = 60;
  InnerInit(adMob, adMob.Config.RewardedUnitIds);
  AutoReloadAllAds(VideoReloadInterval).Detach();
}

Task<> AdMobRewardedMng::AutoReloadAllAds(double intervalSec) {
  while (true) {
    Log::Info("Rewarded auto reload");
    ReloadAllAds(0).Detach();
    co_await WaitSeconds(intervalSec);
  }
}

}  // namespace Corvane::Ad
