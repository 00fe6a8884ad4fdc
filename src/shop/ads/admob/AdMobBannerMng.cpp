#include "shop/ads/admob/AdMobBannerMng.h"

#include "track/AdEvents.h"

void AdMobBannerMng::Init(const std::vector<std::string>& unitIds) {
  constexpr double ReloadInterval = 60;
  for (const std::string& id : unitIds) ads_.emplace_back(id, static_cast<int>(ads_.size()), *this);
  AutoReloadAllAds(ReloadInterval).Detach();
}

Task<> AdMobBannerMng::AutoReloadAllAds(double intervalSec) {
  while (true) {
    Log::Info("Banner auto reload");
    ReloadAllAds().Detach();
    co_await WaitSeconds(intervalSec);
  }
}

Task<> AdMobBannerMng::ReloadAllAds() {
  for (AdMobBanner& unit : ads_) {
    if (unit.CanLoad()) co_await unit.Load();
  }
}

void AdMobBannerMng::Show() {
  isShowing_ = true;
  InnerShow();
}

void AdMobBannerMng::Hide() {
  isShowing_ = false;
  InnerHide();
}

AdMobBanner* AdMobBannerMng::ChooseBestLoaded() {
  const auto best = std::ranges::find_if(ads_, &AdMobBanner::IsAvailable);
  return best == ads_.end() ? nullptr : &*best;
}

void AdMobBannerMng::InnerShow() {
  curAd_ = ChooseBestLoaded();
  if (curAd_) curAd_->Show();
}

void AdMobBannerMng::InnerHide() {
  if (curAd_) std::exchange(curAd_, nullptr)->Hide();
}

void AdMobBannerMng::OnLoadSucceeded(const AdMobBanner& unit) {
  if (!isShowing_ || (curAd_ && curAd_->GetIdx() < unit.GetIdx())) return;
  InnerHide();
  InnerShow();
}

void AdMobBannerMng::OnLoadFailed(const AdMobBanner& unit) {
  if (curAd_ != &unit) return;
  InnerHide();
  InnerShow();
}

void AdMobBannerMng::OnShown(const AdMobBanner& unit) {
  Log::Info("AdMobBannerMng ReportBannerRecord: OnShown");
  BannerAdTrackEvent{.AdUnitId = unit.AdUnitId(), .LevelName = unit.GetLevelName()}.Trigger();
  bannerRecords_.push_back({unit.AdUnitId(), unit.GetLevelName()});
}
