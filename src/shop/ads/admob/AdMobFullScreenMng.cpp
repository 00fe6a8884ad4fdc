#include "shop/ads/admob/AdMobFullScreenMng.h"

using Format = AdMobFullScreenUnit::Format;

namespace {

constexpr double VideoReloadInterval = 60;
constexpr double ReloadDelay = 1;

}  // namespace

void AdMobFullScreenMng::InnerInit(Format format, const std::vector<std::string>& unitIds) {
  for (const std::string& id : unitIds) ads_.emplace_back(format, id, static_cast<int>(ads_.size()));
}

Task<> AdMobFullScreenMng::ReloadAllAds(double delaySec) {
  co_await WaitSeconds(delaySec);
  for (AdMobFullScreenUnit& unit : ads_) {
    if (unit.CanLoad()) co_await unit.Load();
  }
}

Task<bool> AdMobFullScreenMng::Show() {
  const auto best = std::ranges::find_if(ads_, &AdMobFullScreenUnit::IsLoaded);
  const bool hasSucceeded = best != ads_.end() && co_await best->Show();
  ReloadAllAds(ReloadDelay).Detach();
  co_return hasSucceeded;
}

void AdMobInterstitialMng::Init(const std::vector<std::string>& unitIds) {
  InnerInit(Format::Interstitial, unitIds);
  ReloadAllAds(0).Detach();
}

void AdMobRewardedMng::Init(const std::vector<std::string>& unitIds) {
  InnerInit(Format::Rewarded, unitIds);
  AutoReloadAllAds(VideoReloadInterval).Detach();
}

Task<> AdMobRewardedMng::AutoReloadAllAds(double intervalSec) {
  while (true) {
    Log::Info("Rewarded auto reload");
    ReloadAllAds(0).Detach();
    co_await WaitSeconds(intervalSec);
  }
}
