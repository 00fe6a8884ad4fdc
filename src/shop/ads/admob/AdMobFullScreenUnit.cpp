#include "shop/ads/admob/AdMobFullScreenUnit.h"

#include "shop/ads/AdMng.h"
#include "shop/ads/admob/AdMob.h"

using platform::AdEvent;

void AdMobFullScreenUnit::Note(std::string_view what, std::string_view detail) const {
  Log::Info("{}{} Level_{} {}{}", IsRewarded() ? "RewardedAd" : "Interstitial", what, index_ + 1, adUnitId_,
            detail);
}

Task<bool> AdMobFullScreenUnit::Load() {
  Note(" load");
  ad_.reset();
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
  if (!ad || !error.empty()) {
    status_ = Status::None;
    return Note("FailedToLoad", " with error: " + (error.empty() ? "null ad and null error" : error));
  }
  Note("Loaded", " with response: " + ad->ResponseInfo());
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
  Note(notice.EventName(), " " + notice.ToString());
  switch (notice.event) {
    case AdEvent::Opened: return AdMng::PauseAudio();
    case AdEvent::Paid: hasSucceeded_ = true; return;
    case AdEvent::Closed: status_ = Status::None; return AdMng::ResumeAudio();
    case AdEvent::ShowFailed:
      status_ = Status::None;
      hasSucceeded_ = false;
      return;
    default: return;
  }
}
