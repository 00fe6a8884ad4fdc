#include "shop/ads/admob/AdMobBanner.h"

#include "shop/ads/admob/AdMob.h"

using platform::AdEvent;
using platform::IMobileAds;

namespace {

constexpr Vec2 OffScreen{5000, 5000};
constexpr double MicrosPerDollar = 1e6;

int BannerWidth() {
  const IMobileAds::Screen screen = platform::Get<IMobileAds>().GetScreen();
  return static_cast<int>((screen.safeWidth > 0 ? screen.safeWidth : screen.width) / screen.scale);
}

}  // namespace

Task<bool> AdMobBanner::Load() {
  Log::Info("Banner load {}", Label());
  bannerView_.reset();
  bannerView_ = platform::Get<IMobileAds>().CreateBanner(adUnitId_, BannerWidth(), OffScreen);
  bannerView_->Events.AddListener(this, &AdMobBanner::OnNotice);
  status_ = Status::Loading;
  bannerView_->Load(AdMob::CreateAdRequest());
  co_await WaitUntil([this] { return status_ != Status::Loading; });
  co_return IsAvailable();
}

void AdMobBanner::OnNotice(const platform::AdNotice& notice) {
  if (notice.event == AdEvent::LoadFailed) {
    Log::Info("HandleBannerFailedToReceiveAd {} with message: {}", Label(), notice.error);
    status_ = Status::None;
    return bannerMng_.OnLoadFailed(*this);
  }
  if (notice.event == AdEvent::Paid) {
    return Log::Info(
        "HandleBannerPaidEvent received impression-level ad revenue (in micros): {}, precision: Unknown, "
        "currency: USD",
        std::llround(notice.revenue.value_or(0) * MicrosPerDollar));
  }
  Log::Info("HandleBanner{} {}", notice.EventName(), Label());
  if (notice.event != AdEvent::Loaded) return;
  bannerView_->SetVisible(false);
  status_ = Status::Available;
  isShown_ = false;
  bannerMng_.OnLoadSucceeded(*this);
}

void AdMobBanner::Show() {
  Log::Info("Banner Show {}", Label());
  bannerView_->AnchorAtBottom();
  bannerView_->SetVisible(true);
  if (!std::exchange(isShown_, true)) bannerMng_.OnShown(*this);
}

void AdMobBanner::Hide() {
  Log::Info("Banner Hide {}", Label());
  bannerView_->SetVisible(false);
  bannerView_->MoveTo(OffScreen);
}
