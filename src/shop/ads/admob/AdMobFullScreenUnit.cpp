/*
 * Takes one full-screen ad from load to close, with status as the link between the coroutines and
 * the service's notices. LoadUnit and ShowUnit set a waiting state and call the service;
 * OnLoadAnswer, OnClosed or OnShowFailed later moves status on and so ends the wait. An ad is
 * shown once, after which status returns to None and the unit has to be loaded again.
 */
#include "shop/ads/admob/AdMobFullScreenUnit.h"

#include "shop/ads/AdMng.h"
#include "shop/ads/admob/AdMob.h"

using platform::AdEvent;

namespace Corvane::Ad {

namespace {

// The service reports revenue in dollars.
constexpr char Currency[] = "USD";

}  // namespace

Task<bool> AdMobFullScreenUnit::LoadUnit() {
  NoteUnit(texts_.load);
  if (ad_) Note(texts_.destroying);
  // A used ad is kept after it closes and is released only here, before its successor is
  // requested.
  ad_.reset();
  Note(texts_.loading);
  status = Status::Loading;
  // The answer can arrive after the unit has been destroyed; self then tests false and the answer
  // is dropped.
  const auto answer = [self = Ref(this)](std::shared_ptr<platform::IFullScreenAd> ad,
                                         const std::string& error) {
    if (self) self->OnLoadAnswer(std::move(ad), error);
  };
  platform::Get<platform::IMobileAds>().Load(format_, adUnitId, adMob.CreateAdRequest(), answer);
  // An interstitial skips the wait, so its result is normally false, as the request is still open.
  if (IsRewarded()) co_await WaitUntil([this] { return status != Status::Loading; });
  co_return IsLoaded();
}

void AdMobFullScreenUnit::OnLoadAnswer(std::shared_ptr<platform::IFullScreenAd> ad,
                                       const std::string& error) {
  // Set ahead of the checks, so that both an error and a null ad leave the unit free to load
  // again.
  status = Status::None;
  if (!error.empty()) {
    Note(texts_.failedToLoad, error);
    return NoteUnit(texts_.failedToLoadUnit, error);
  }
  if (!ad) return Note(texts_.nullLoad);

  Note(texts_.loaded, ad->ResponseInfo());
  NoteUnit(texts_.loadedUnit);
  status = Status::Loaded;
  ad_ = std::move(ad);
  ad_->Events.AddListener(this, &AdMobFullScreenUnit::OnNotice);
}

Task<bool> AdMobFullScreenUnit::ShowUnit() {
  if (!IsLoaded()) {
    Log::Error(fmt::runtime(texts_.notReady), GetLevelName(), adUnitId);
    co_return false;
  }
  NoteUnit(texts_.show);
  // An interstitial counts as shown unless OnShowFailed clears this, whereas a video starts from
  // false.
  hasSucceeded_ = !IsRewarded();
  // Has to precede the Show call, or a close or failure reported within it would be overwritten
  // and the wait would not end.
  status = Status::Showing;
  ad_->Show();
  co_await WaitUntil([this] { return status != Status::Showing; });
  co_return hasSucceeded_;
}

void AdMobFullScreenUnit::OnNotice(const platform::AdNotice& notice) {
  switch (notice.event) {
    case AdEvent::Opened: return OnOpened();
    case AdEvent::Paid: return OnPaid(notice.revenue.value_or(0));
    case AdEvent::Closed: return OnClosed();
    case AdEvent::ShowFailed: return OnShowFailed(notice.error);
    case AdEvent::Impression: return Note(texts_.impression);
    case AdEvent::Clicked: return Note(texts_.clicked);
    case AdEvent::Rewarded: return Note(texts_.granted, notice.ToString());
    default: return;
  }
}

void AdMobFullScreenUnit::OnOpened() {
  Note(texts_.opened);
  NoteUnit(texts_.openedUnit);
  AdMng::PauseAudio();
}

void AdMobFullScreenUnit::OnPaid(double dollars) {
  Note(texts_.paid, dollars, Currency);
  if (!IsRewarded()) return;
  NoteUnit(texts_.paidUnit, dollars, Currency);
  hasSucceeded_ = true;
}

void AdMobFullScreenUnit::OnClosed() {
  Note(texts_.closed);
  NoteUnit(texts_.closedUnit);
  status = Status::None;
  AdMng::ResumeAudio();
}

void AdMobFullScreenUnit::OnShowFailed(const std::string& error) {
  Note(texts_.showFailed, error);
  NoteUnit(texts_.showFailedUnit, error);
  status = Status::None;
  hasSucceeded_ = false;
}

}  // namespace Corvane::Ad
