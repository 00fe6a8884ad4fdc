/*
 * Stands in for the ad mediation service with placeholder sheets and passes their reports on as
 * the events that the game listens to. Loading an interstitial answers by whether there is fill.
 * Both kinds of show go through Present, which journals each report and routes it to the right
 * signal. Init and each closed rewarded video announce anew whether a video is to be had.
 */
#include "platform/desktop/DesktopAdMediation.h"

#include "platform/desktop/AdSheet.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

constexpr char Network[] = "desktop";
constexpr double InterstitialRevenue = 0.004;
constexpr double VideoRevenue = 0.012;

}  // namespace

void DesktopAdMediation::ValidateIntegration() { engine::Log::Info("Ads are placeholders on the desktop"); }

// A test ad, of which the game hears nothing.
void DesktopAdMediation::LaunchTestSuite() {
  Journal("ads", "testSuite");
  AdSheet::Present(AdSheet::Format::Interstitial, [](AdEvent) {});
}

void DesktopAdMediation::Init(const std::string&) {
  Journal("ads", "init", setUp_);
  // Until this is set, IsRewardedVideoAvailable answers false even when there is fill.
  isInitialised_ = true;
  AnnounceVideo();
}

void DesktopAdMediation::AnnounceVideo() {
  AnswerLater("Ads", [this](Outcome) {
    // HasFill is asked inside the callback, so the notice tells the state at the time of the
    // answer, not of the request.
    RewardedEvents.Invoke(
        {AdSheet::HasFill() ? AdEvent::Available : AdEvent::Unavailable, Network, VideoRevenue});
  });
}

void DesktopAdMediation::LoadInterstitial() {
  AnswerLater("Ads", [this](Outcome) {
    // A failed load names no network and no revenue, so ToString prints its revenue as null.
    InterstitialEvents.Invoke(AdSheet::HasFill()
                                  ? AdNotice{AdEvent::Loaded, Network, InterstitialRevenue}
                                  : AdNotice{.event = AdEvent::LoadFailed, .error = "no fill"});
  });
}

bool DesktopAdMediation::IsRewardedVideoAvailable() { return isInitialised_ && AdSheet::HasFill(); }
void DesktopAdMediation::ShowInterstitial() { Present(AdSheet::Format::Interstitial); }
void DesktopAdMediation::ShowRewardedVideo() { Present(AdSheet::Format::Rewarded); }

void DesktopAdMediation::Present(AdSheet::Format format) {
  const bool isRewarded = format == AdSheet::Format::Rewarded;
  const ImpressionData impression{Network, "placeholder", isRewarded ? "rewarded_video" : "interstitial",
                                  isRewarded ? VideoRevenue : InterstitialRevenue};
  // The lambda keeps its own copy of impression, since reports such as Closed come after this
  // function has returned.
  AdSheet::Present(format, [this, isRewarded, impression](AdEvent event) {
    const AdNotice notice{event, Network, impression.revenue};
    Journal("ads", notice.EventName(), {{"adUnit", impression.adUnit}});
    // An impression goes out with its record through ImpressionSucceeded alone; the return keeps
    // it from the format's own signal.
    if (event == AdEvent::Impression) return ImpressionSucceeded.Invoke(&impression);
    (isRewarded ? RewardedEvents : InterstitialEvents).Invoke(notice);
    // Listeners hear Closed before the next availability is announced. A show that failed
    // announces nothing.
    if (isRewarded && event == AdEvent::Closed) AnnounceVideo();
  });
}

void DesktopAdMediation::LoadBanner() {
  // One banner is kept, so a repeated call changes nothing while it exists.
  if (banner_) return;
  banner_ = std::make_unique<DesktopBanner>();
  // Added before Load, so that no notice of the loading is missed.
  banner_->Events.AddListener(this, [this](const AdNotice& notice) { BannerEvents.Invoke(notice); });
  banner_->AnchorAtBottom();
  banner_->Load({});
}

}  // namespace platform::desktop
