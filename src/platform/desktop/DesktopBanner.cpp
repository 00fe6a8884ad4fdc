#include "platform/desktop/DesktopBanner.h"

#include "platform/desktop/AdSheet.h"

namespace platform::desktop {

using namespace engine;

namespace {

// Above the game's screens, below its top layer.
constexpr int SortingOrder = 4900;
constexpr double RefreshSeconds = 60;

}  // namespace

DesktopBanner::~DesktopBanner() {
  if (strip_) strip_->Destroy();
}

void DesktopBanner::Load(const AdRequest&) { KeepFresh().Detach(); }

// A failure ends the refreshing: the game then makes a new view.
Task<> DesktopBanner::KeepFresh() {
  co_await WaitSeconds(Settings::Get<double>("Desktop.Ads.Delay"));
  while (AdSheet::HasFill()) {
    hasAd_ = true;
    Update();
    Events.Invoke({AdEvent::Loaded, "desktop"});
    co_await WaitSeconds(RefreshSeconds);
  }
  hasAd_ = false;
  Update();
  Events.Invoke({.event = AdEvent::LoadFailed, .error = "no fill"});
}

void DesktopBanner::SetVisible(bool visible) {
  isVisible_ = visible;
  Update();
}

void DesktopBanner::AnchorAtBottom() {
  isOnScreen_ = true;
  Update();
}

// The bottom is the only place on the screen that it knows.
void DesktopBanner::MoveTo(Vec2) {
  isOnScreen_ = false;
  Update();
}

void DesktopBanner::Update() {
  const bool shows = hasAd_ && isVisible_ && isOnScreen_;
  if (shows && !strip_) {
    strip_ = Views::Instantiate("desktop/AdBanner");
    strip_->SetSortingOrder(SortingOrder);
  }
  if (strip_) strip_->SetActive(shows);
}

}  // namespace platform::desktop
