/*
 * Starts the mediation service, passes app pauses on to it, and decides which ad answers a request
 * for a rewarded video. With IsInterstitialOrRV set, a loaded interstitial from a network outside
 * AdNetworkFilter may take that place, and one check serves both the availability answer and the
 * showing.
 */
#include "shop/ads/mediation/ISSDK.h"

#include "platform/IAdMediation.h"
#include "track/TrackEventMng.h"

using platform::IAdMediation;

namespace Corvane::Ad {

namespace {

// Their interstitials never stand in for a rewarded video.
constexpr std::string_view AdNetworkFilter[] = {"facebook", "admob", "admanager"};

}  // namespace

void ISSDK::Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded,
                 const std::string& playerId) {
  IAdMediation& service = platform::Get<IAdMediation>();
  Log::Info("ISSDK:Init");
  Log::Info("ISSDK setUserId PlayerData.Id: {}", playerId);
  // The user id and the test-suite setting below are handed over before service.Init, so that it
  // starts with them.
  service.SetUserId(playerId);

  TrackEventMng& bus = TrackEventMng::Instance();
  bus.AddEventListener(
      TrackEventType::EnterBackground, this, [] { OnApplicationPause(true); }, TrackPriority::High);
  bus.AddEventListener(
      TrackEventType::EnterForeground, this, [] { OnApplicationPause(false); }, TrackPriority::High);

  Log::Info("ISSDK advertiser id: {}", service.AdvertiserId());
  service.ValidateIntegration();
  Log::Info("ISSDK plugin version: {}", service.PluginVersion());
  if (config_.IsDebug) service.SetMetaData("is_test_suite", "enable");
  service.Init(config_.AppKey);

  if (isInitBanner) banner_.Init();
  if (isInitInterstitial) interstitial_.Init();
  if (isInitRewarded) rewarded_.Init();
}

void ISSDK::OnApplicationPause(bool isPaused) {
  Log::Info("ISSDK: OnApplicationPause = {}", isPaused);
  platform::Get<IAdMediation>().OnApplicationPause(isPaused);
}

bool ISSDK::CanInterstitialStandIn() const {
  return interstitial_.IsLoaded() && std::ranges::count(AdNetworkFilter, interstitial_.AdNetwork) == 0;
}

bool ISSDK::IsRewardedAvailable() const {
  const bool hasVideo = ISRewarded::IsLoaded();
  const bool isAvailable = hasVideo || (IsInterstitialOrRV && CanInterstitialStandIn());
  Log::Info("ISSDK:IsRewardedAvailable {} {} {} {} {}", interstitial_.IsLoaded(), interstitial_.AdNetwork,
            hasVideo, IsInterstitialOrRV, isAvailable);
  return isAvailable;
}

Task<bool> ISSDK::ShowInterstitialRV() {
  const bool hasVideo = ISRewarded::IsLoaded();
  if (hasVideo && interstitial_.IsLoaded()) {
    Log::Info("ISSDK:ShowInterstitialRV {} {} {}", interstitial_.AdNetwork,
              DumpJson(ToJson(interstitial_.Revenue)), DumpJson(ToJson(rewarded_.Revenue)));
  }
  // Both revenues are optional, and an empty one compares below any number. An interstitial
  // without a revenue therefore cannot win here, and a video without one cannot be outbid: 0.03
  // against 0.01 picks the interstitial, 0.03 against an empty value does not.
  const bool paysMore = rewarded_.Revenue && interstitial_.Revenue > rewarded_.Revenue;
  // With neither ad ready this falls to rewarded_.Show, which answers false.
  return CanInterstitialStandIn() && (!hasVideo || paysMore) ? interstitial_.Show() : rewarded_.Show();
}

}  // namespace Corvane::Ad
