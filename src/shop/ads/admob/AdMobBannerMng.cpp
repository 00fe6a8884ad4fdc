/*
 * Loads the banner units in turn and keeps the best available one in curAd while isShowing is set.
 * Units report loads, failures and showings back here, and each report can swap the visible unit
 * or add a record. A Show with nothing loaded only leaves the wish in isShowing, which the next
 * successful load fulfils.
 */
#include "shop/ads/admob/AdMobBannerMng.h"

#include "shop/ads/admob/AdMob.h"
#include "track/AdEvents.h"

namespace Corvane::Ad {

void AdMobBannerMng::Init(AdMob& adMob) {
  constexpr double ReloadInterval = 60;
  InnerInit(adMob);
  AutoReloadAllAds(ReloadInterval).Detach();
}

void AdMobBannerMng::InnerInit(AdMob& adMob) {
  for (const std::string& id : adMob.Config.BannerUnitIds) ads.emplace_back(id, *this, adMob);
}

Task<> AdMobBannerMng::AutoReloadAllAds(double intervalSec) {
  while (true) {
    Log::Info("Banner auto reload");
    // Detached, so a slow pass does not delay the timer. Passes may overlap, but CanLoad skips a
    // unit that is already loading.
    ReloadAllAds().Detach();
    co_await WaitSeconds(intervalSec);
  }
}

Task<> AdMobBannerMng::ReloadAllAds() {
  for (AdMobBanner& unit : ads) {
    if (unit.CanLoad()) co_await unit.Load();
  }
}

void AdMobBannerMng::Show() {
  isShowing = true;
  InnerShow();
}

void AdMobBannerMng::Hide() {
  isShowing = false;
  InnerHide();
}

AdMobBanner* AdMobBannerMng::ChooseBestLoaded() {
  const auto best = std::ranges::find_if(ads, &AdMobBanner::IsAvailable);
  return best == ads.end() ? nullptr : &*best;
}

void AdMobBannerMng::InnerShow() {
  curAd = ChooseBestLoaded();
  if (curAd) curAd->Show();
}

void AdMobBannerMng::InnerHide() {
  if (curAd) std::exchange(curAd, nullptr)->Hide();
}

void AdMobBannerMng::OnLoadSucceeded(const AdMobBanner& unit) {
  // With unit 1 on screen, a load of unit 2 is ignored and unit 0 takes over. A refresh of unit 1
  // itself passes the test and is shown again, which records the new ad.
  if (!isShowing || (curAd && curAd->GetIdx() < unit.GetIdx())) return;
  InnerHide();
  InnerShow();
}

void AdMobBannerMng::OnLoadFailed(const AdMobBanner& unit) {
  if (curAd != &unit) return;
  InnerHide();
  InnerShow();
}

void AdMobBannerMng::OnShown(const AdMobBanner& unit) {
  Log::Info("AdMobBannerMng ReportBannerRecord: OnShown");
  BannerAdTrackEvent{.AdUnitId = unit.AdUnitId(), .LevelName = unit.GetLevelName()}.Trigger();
  bannerRecords.push_back({unit.AdUnitId(), unit.GetLevelName()});
}

}  // namespace Corvane::Ad
