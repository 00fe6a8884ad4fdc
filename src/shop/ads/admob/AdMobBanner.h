#pragma once

#include "core/Prelude.h"
#include "platform/IMobileAds.h"

class AdMobBannerMng;

// One banner unit, with a view of its own. The service refreshes a view that has an ad.
class AdMobBanner : public Object {
 public:
  AdMobBanner(std::string adUnitId, int index, AdMobBannerMng& bannerMng)
      : adUnitId_(std::move(adUnitId)), index_(index), bannerMng_(bannerMng) {}

  // True when it has an ad afterwards.
  Task<bool> Load();
  bool IsAvailable() const { return status_ == Status::Available; }
  bool CanLoad() const { return status_ == Status::None; }
  void Show();
  void Hide();

  const std::string& AdUnitId() const { return adUnitId_; }
  // The lower, the better.
  int GetIdx() const { return index_; }
  std::string GetLevelName() const { return fmt::format("level_{}", index_ + 1); }

 private:
  enum class Status { None, Loading, Available };

  void OnNotice(const platform::AdNotice& notice);
  std::string Label() const { return GetLevelName() + " " + adUnitId_; }

  std::string adUnitId_;
  int index_;
  AdMobBannerMng& bannerMng_;
  std::unique_ptr<platform::IBannerView> bannerView_;
  Status status_ = Status::None;
  // Of the ad now in the view.
  bool isShown_ = false;
};
