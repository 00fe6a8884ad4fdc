/*
 * Loads the mediation banner on Show and destroys it on Hide, so each Show makes a new request.
 * isShown_ records the wish, not a loaded ad, and tells the destructor whether a banner needs
 * removing.
 */
#include "shop/ads/mediation/ISBanner.h"

#include "platform/IAdMediation.h"

using platform::IAdMediation;

namespace Corvane::Ad {

ISBanner::~ISBanner() {
  if (isShown_) Guarded([this] { Hide(); });
}

void ISBanner::Init() {
  platform::Get<IAdMediation>().BannerEvents.AddListener(this, [](const platform::AdNotice& notice) {
    Log::Info("ISBanner:onAd{}Event {}", notice.EventName(), notice.ToString());
  });
}

void ISBanner::Show() {
  Log::Info("ISBanner:Show");
  isShown_ = true;
  platform::Get<IAdMediation>().LoadBanner();
}

void ISBanner::Hide() {
  Log::Info("ISBanner:Hide");
  isShown_ = false;
  platform::Get<IAdMediation>().DestroyBanner();
}

}  // namespace Corvane::Ad
