/*
 * Drives one banner unit: Load creates a fresh hidden view and waits until a notice from the
 * service settles the status. The handlers update that status first and then tell the manager,
 * which decides which unit is visible and calls Show or Hide back on it. Both need a view, so a
 * Load has to come before them.
 */
#include "shop/ads/admob/AdMobBanner.h"

#include "shop/ads/admob/AdMob.h"

using platform::AdEvent;
using platform::IMobileAds;

namespace Corvane::Ad {
namespace {

constexpr double MicrosPerDollar = 1e6;

int BannerWidth() {
  const IMobileAds::Screen screen = platform::Get<IMobileAds>().GetScreen();
  // Falls back to the full width when no safe width is given. The cast drops the fraction: a width
  // of 1000 at scale 3 gives 333.
  return static_cast<int>((screen.safeWidth > 0 ? screen.safeWidth : screen.width) / screen.scale);
}

}  // namespace

int AdMobBanner::GetIdx() const {
  const std::vector<std::string>& ids = adMob.Config.BannerUnitIds;
  return static_cast<int>(std::ranges::find(ids, adUnitId) - ids.begin());
}

Task<bool> AdMobBanner::Load() {
  Log::Info("Banner load {} {}", GetLevelName(), adUnitId);
  // Releases the old view before the new one is created, so the unit never holds two.
  bannerView.reset();
  bannerView = platform::Get<IMobileAds>().CreateBanner(adUnitId, BannerWidth(), Vec2(hideX, hideY));
  bannerView->Events.AddListener(this, &AdMobBanner::OnNotice);
  // Set before the request goes out: if the answer came within the call, a later assignment would
  // overwrite it and the wait below would not end.
  status = Status::Loading;
  bannerView->Load(adMob.CreateAdRequest());
  co_await WaitUntil([this] { return status != Status::Loading; });
  co_return IsAvailable();
}

void AdMobBanner::OnNotice(const platform::AdNotice& notice) {
  switch (notice.event) {
    case AdEvent::Loaded: return HandleBannerLoaded();
    case AdEvent::LoadFailed: return HandleBannerFailedToLoad(notice.error);
    case AdEvent::Opened: return HandleBannerOpened();
    case AdEvent::Closed: return HandleBannerClosed();
    case AdEvent::Paid: return HandleBannerPaidEvent(notice.revenue.value_or(0));
    default: return;
  }
}

void AdMobBanner::HandleBannerLoaded() {
  Log::Info("HandleBannerLoaded {} {}", GetLevelName(), adUnitId);
  // A refreshed ad comes through here too. It starts hidden and counts as not yet shown, so the
  // manager's next Show records it as a new showing.
  bannerView->SetVisible(false);
  status = Status::Available;
  isShown = false;
  bannerMng.OnLoadSucceeded(*this);
}

void AdMobBanner::HandleBannerFailedToLoad(const std::string& error) {
  Log::Info("HandleBannerFailedToReceiveAd {} {} with message: {}", GetLevelName(), adUnitId, error);
  // None lets the next reload pass try this unit again, and must be set before the manager looks
  // for a replacement.
  status = Status::None;
  bannerMng.OnLoadFailed(*this);
}

void AdMobBanner::HandleBannerOpened() { Log::Info("HandleBannerOpened {} {}", GetLevelName(), adUnitId); }
void AdMobBanner::HandleBannerClosed() { Log::Info("HandleBannerClosed {} {}", GetLevelName(), adUnitId); }

// The service reports no precision, and dollars only.
void AdMobBanner::HandleBannerPaidEvent(double adValue) {
  Log::Info(
      "HandleBannerPaidEvent received impression-level ad revenue (in micros): {}, precision: Unknown, "
      "currency: USD",
      std::llround(adValue * MicrosPerDollar));
}

void AdMobBanner::Show() {
  Log::Info("Banner Show {} {}", GetLevelName(), adUnitId);
  bannerView->AnchorAtBottom();
  bannerView->SetVisible(true);
  // Hiding and showing the same ad again reports nothing; only a newly loaded ad resets the flag.
  if (!std::exchange(isShown, true)) bannerMng.OnShown(*this);
}

void AdMobBanner::Hide() {
  Log::Info("Banner Hide {} {}", GetLevelName(), adUnitId);
  bannerView->SetVisible(false);
  bannerView->MoveTo(Vec2(hideX, hideY));
}

}  // namespace Corvane::Ad
