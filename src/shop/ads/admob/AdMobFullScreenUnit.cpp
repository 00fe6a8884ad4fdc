#include "shop/ads/admob/AdMobFullScreenUnit.h"

#include "shop/ads/AdMng.h"
#include "shop/ads/admob/AdMob.h"

using platform::AdEvent;

void AdMobFullScreenUnit::NoteAd(std::string_view what) const { Log::Info("{} ad {}", Kind(), what); }

void AdMobFullScreenUnit::Note(std::string_view what, std::string_view detail) const {
  Log::Info("{}{} {}{}", IsRewarded() ? "RewardedAd" : "Interstitial", what, Label(), detail);
}

Task<bool> AdMobFullScreenUnit::Load() {
  Note(" load");
  if (ad_ && IsRewarded()) Log::Info("Destroying rewarded ad.");
  ad_.reset();
  Log::Info("Loading {} ad.", Strings::Lower(Kind()));
  status_ = Status::Loading;
  const auto answer = [self = Ref(this)](std::shared_ptr<platform::IFullScreenAd> ad,
                                         const std::string& error) {
    if (self) self->OnLoadAnswer(std::move(ad), error);
  };
  platform::Get<platform::IMobileAds>().Load(format_, adUnitId_, AdMob::CreateAdRequest(), answer);
  if (IsRewarded()) co_await WaitUntil([this] { return status_ != Status::Loading; });
  co_return IsLoaded();
}

void AdMobFullScreenUnit::OnLoadAnswer(std::shared_ptr<platform::IFullScreenAd> ad,
                                       const std::string& error) {
  status_ = Status::None;
  if (!error.empty()) {
    NoteAd("failed to load an ad with error : " + error);
    return Note("FailedToLoad", (IsRewarded() ? " with error: " : " with message: ") + error);
  }
  if (!ad) return Log::Info("Unexpected error: {} load event fired with null ad and null error.", Kind());

  NoteAd("loaded with response : " + ad->ResponseInfo());
  Note("Loaded");
  status_ = Status::Loaded;
  ad_ = std::move(ad);
  ad_->Events.AddListener(this, &AdMobFullScreenUnit::OnNotice);
}

Task<bool> AdMobFullScreenUnit::Show() {
  Note(" show", IsLoaded() ? "" : " is not ready yet");
  if (!IsLoaded()) co_return false;
  hasSucceeded_ = !IsRewarded();
  status_ = Status::Showing;
  ad_->Show();
  co_await WaitUntil([this] { return status_ != Status::Showing; });
  co_return hasSucceeded_;
}

void AdMobFullScreenUnit::OnNotice(const platform::AdNotice& notice) {
  switch (notice.event) {
    case AdEvent::Opened: return OnOpened();
    case AdEvent::Paid: return OnPaid(notice.revenue.value_or(0));
    case AdEvent::Closed: return OnClosed();
    case AdEvent::ShowFailed: return OnShowFailed(notice.error);
    case AdEvent::Impression: return NoteAd("recorded an impression.");
    case AdEvent::Clicked: return NoteAd("was clicked.");
    case AdEvent::Rewarded: return NoteAd("granted a reward: " + notice.ToString());
    default: return;
  }
}

void AdMobFullScreenUnit::OnOpened() {
  NoteAd("full screen content opened.");
  Note(IsRewarded() ? "Opening" : "Opened");
  AdMng::PauseAudio();
}

void AdMobFullScreenUnit::OnPaid(double dollars) {
  NoteAd(fmt::format("paid {} USD.", dollars));
  if (!IsRewarded()) return;
  Log::Info("HandleRewardedAdRewarded {} for {} USD", Label(), dollars);
  hasSucceeded_ = true;
}

void AdMobFullScreenUnit::OnClosed() {
  NoteAd("full screen content closed.");
  Note("Closed");
  status_ = Status::None;
  AdMng::ResumeAudio();
}

void AdMobFullScreenUnit::OnShowFailed(const std::string& error) {
  NoteAd("failed to open full screen content with error : " + error);
  if (IsRewarded()) Note("FailedToShow", " with error: " + error);
  status_ = Status::None;
  hasSucceeded_ = false;
}
