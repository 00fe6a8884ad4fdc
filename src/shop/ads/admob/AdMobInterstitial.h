#pragma once

#include "shop/ads/admob/AdMobFullScreenUnit.h"

namespace Corvane::Ad {

// One interstitial unit. Its loads do not wait for the answer, so a pass starts them all together.
class AdMobInterstitial : public AdMobFullScreenUnit {
 public:
  AdMobInterstitial(std::string adUnitId, int index, AdMob& adMob);

  Task<bool> Load() { return LoadUnit(); }
  // True when it was shown.
  Task<bool> Show() { return ShowUnit(); }
};

}  // namespace Corvane::Ad
