#pragma once

#include "core/Prelude.h"
#include "platform/IMobileAds.h"

namespace Corvane::Ad {

class AdMob;
class AdMobBannerMng;

// One banner unit, with a view of its own. The service refreshes a view that has an ad.
class AdMobBanner : public Object {
 public:
  AdMobBanner(std::string adUnitId, AdMobBannerMng& bannerMng, AdMob& adMob)
      : adMob(adMob), bannerMng(bannerMng), adUnitId(std::move(adUnitId)) {}

  // True when it has an ad afterwards.
  Task<bool> Load();
  bool IsAvailable() const { return status == Status::Available; }
  bool CanLoad() const { return status == Status::None; }
  void Show();
  void Hide();

  const std::string& AdUnitId() const { return adUnitId; }
  // The unit's rank among the banner units: the lower, the better.
  int GetIdx() const;
  std::string GetLevelName() const { return fmt::format("level_{}", GetIdx() + 1); }

 private:
  enum class Status { None, Loading, Available };

  void OnNotice(const platform::AdNotice& notice);
  void HandleBannerLoaded();
  void HandleBannerFailedToLoad(const std::string& error);
  void HandleBannerOpened();
  void HandleBannerClosed();
  void HandleBannerPaidEvent(double adValue);

  AdMob& adMob;
  AdMobBannerMng& bannerMng;
  std::string adUnitId;
  std::unique_ptr<platform::IBannerView> bannerView;
  Status status = Status::None;
  // Of the ad now in the view.
  bool isShown = false;
  // Off screen, where a hidden view waits.
  static constexpr int hideX = 5000, hideY = 5000;
};

}  // namespace Corvane::Ad
