/*
 * Starts the mobile-ads service and then the managers of the requested kinds. Init returns at
 * once, while Start carries on as a detached task.
 */
#include "shop/ads/admob/AdMob.h"

using platform::IMobileAds;

namespace Corvane::Ad {

void AdMob::Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded, const std::string&) {
  Start(isInitBanner, isInitInterstitial, isInitRewarded).Detach();
}

Task<> AdMob::Start(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded) {
  IMobileAds& service = platform::Get<IMobileAds>();
  service.SetPausesAppDuringAds(true);
  std::vector<std::string> testDevices = Config.TestDevices;
  testDevices.insert(testDevices.begin(), "SIMULATOR");
  service.SetTestDevices(std::move(testDevices));

  const TaskSource<> initialised;
  service.Initialize([initialised] { initialised.SetResult(); });
  // The managers have no units until this wait ends. A full-screen show before then returns false,
  // but ShowBanner is remembered by bannerMng and takes effect when a unit loads.
  co_await initialised.GetTask();

  if (isInitBanner) bannerMng.Init(*this);
  if (isInitInterstitial) interstitialMng.Init(*this);
  if (isInitRewarded) rewardedMng.Init(*this);
}

void AdMob::ShowBanner() { bannerMng.Show(); }
void AdMob::HideBanner() { bannerMng.Hide(); }

void AdMob::ShowMediationTestSuite() {
  platform::Get<IMobileAds>().Initialize([] {});
}

}  // namespace Corvane::Ad
