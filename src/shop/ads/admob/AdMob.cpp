#include "shop/ads/admob/AdMob.h"

using platform::IMobileAds;

void AdMob::Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded, const std::string&) {
  Start(isInitBanner, isInitInterstitial, isInitRewarded).Detach();
}

Task<> AdMob::Start(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded) {
  IMobileAds& service = platform::Get<IMobileAds>();
  service.SetPausesAppDuringAds(true);
  std::vector<std::string> testDevices = config_.TestDevices;
  testDevices.insert(testDevices.begin(), "SIMULATOR");
  service.SetTestDevices(std::move(testDevices));

  const TaskSource<> initialised;
  service.Initialize([initialised] { initialised.SetResult(); });
  co_await initialised.GetTask();

  if (isInitBanner) bannerMng_.Init(config_.BannerUnitIds);
  if (isInitInterstitial) interstitialMng_.Init(config_.InterstitialUnitIds);
  if (isInitRewarded) rewardedMng_.Init(config_.RewardedUnitIds);
}

void AdMob::ShowMediationTestSuite() {
  platform::Get<IMobileAds>().Initialize([] {});
}
