#pragma once

#include "shop/ads/admob/AdMobFullScreenUnit.h"

namespace Corvane::Ad {

// One rewarded unit. A load waits for the answer, so a pass loads one unit at a time, best first.
class AdMobRewarded : public AdMobFullScreenUnit {
 public:
  AdMobRewarded(std::string adUnitId, int index, AdMob& adMob);

  Task<bool> Load() { return LoadUnit(); }
  // True when the ad paid while it was on screen.
  Task<bool> Show() { return ShowUnit(); }
};

}  // namespace Corvane::Ad
