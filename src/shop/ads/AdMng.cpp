/*
 * Picks one ad backend at Init and forwards calls to it. Without AdMob banner units the backend is
 * an ISSDK alone, otherwise a HybridAd that gives access to an ISSDK. Before Init ad_ is null, and
 * the forwarding calls then do nothing or return an empty result.
 */
#include "shop/ads/AdMng.h"

#include "core/AudioMng.h"
#include "platform/IAdMediation.h"
#include "shop/ads/HybridAd.h"

namespace Corvane::Ad {

namespace {

std::unique_ptr<IAdInterface> CreateAd(const ISConfig& isConfig, const AdMobConfig& adMobConfig) {
  if (adMobConfig.BannerUnitIds.empty()) return std::make_unique<ISSDK>(isConfig);
  return std::make_unique<HybridAd>(isConfig, adMobConfig);
}

}  // namespace

// Never destroyed: a backend that shuts down reaches for services, which may be gone by then.
AdMng& AdMng::Instance() {
  static AdMng& instance = *new AdMng;
  return instance;
}

void AdMng::Init(const std::string& playerId, const ISConfig& isConfig, const AdMobConfig& adMobConfig) {
  // The new backend is constructed first, then the assignment destroys the old one. Init comes on
  // its own line, so it runs when the old one is gone.
  ad_ = CreateAd(isConfig, adMobConfig);
  ad_->Init(/*isInitBanner=*/true, /*isInitInterstitial=*/true, /*isInitRewarded=*/true, playerId);
}

void AdMng::ShowBanner() {
  Log::Info("AdMng ShowBanner");
  if (ad_) ad_->ShowBanner();
}

void AdMng::HideBanner() {
  Log::Info("AdMng HideBanner");
  if (ad_) ad_->HideBanner();
}

std::vector<BannerRecord> AdMng::FetchAndResetRecords() {
  return ad_ ? ad_->FetchAndResetRecords() : std::vector<BannerRecord>();
}

void AdMng::RvSetInterstitialOrRV(bool b) {
  // The flag sits on the ISSDK, which is reached through the hybrid or is the backend itself.
  // Before Init both casts give null and the value is dropped, so this must be called after it.
  auto* hybrid = dynamic_cast<HybridAd*>(ad_.get());
  Log::Info("AdMng:RvSetInterstitialOrRV HybridAd {}", hybrid != nullptr);
  ISSDK* mediation = hybrid ? &hybrid->Mediation() : dynamic_cast<ISSDK*>(ad_.get());
  if (!hybrid) Log::Info("AdMng:RvSetInterstitialOrRV ISSDK {}", mediation != nullptr);
  if (mediation) mediation->IsInterstitialOrRV = b;
}

std::string AdMng::GetAdvertiserId() { return platform::Get<platform::IAdMediation>().AdvertiserId(); }
void AdMng::PauseAudio() { AudioMng::Instance().PauseMusic(); }
void AdMng::ResumeAudio() { AudioMng::Instance().UnPauseMusic(); }

}  // namespace Corvane::Ad
