#pragma once

#include "core/Prelude.h"
#include "platform/IMobileAds.h"

// One interstitial or rewarded unit of the mobile-ads service.
class AdMobFullScreenUnit : public Object {
 public:
  using Format = platform::IMobileAds::Format;

  AdMobFullScreenUnit(Format format, std::string adUnitId, int index)
      : format_(format), adUnitId_(std::move(adUnitId)), index_(index) {}

  // Only a video waits for the answer, so videos load one at a time and interstitials together.
  Task<bool> Load();
  bool IsLoaded() const { return status_ == Status::Loaded; }
  bool CanLoad() const { return status_ == Status::None; }
  // True for an interstitial that was shown, and for a video that paid while it was on screen.
  Task<bool> Show();

 private:
  enum class Status { None, Loading, Loaded, Showing };

  bool IsRewarded() const { return format_ == Format::Rewarded; }
  void OnLoadAnswer(std::shared_ptr<platform::IFullScreenAd> ad, const std::string& error);
  void OnNotice(const platform::AdNotice& notice);
  void OnOpened();
  void OnPaid(double dollars);
  void OnClosed();
  void OnShowFailed(const std::string& error);

  std::string Kind() const { return IsRewarded() ? "Rewarded" : "Interstitial"; }
  std::string Label() const { return fmt::format("Level_{} {}", index_ + 1, adUnitId_); }
  // A log line about this unit, and one about the ad that it holds.
  void Note(std::string_view what, std::string_view detail = {}) const;
  void NoteAd(std::string_view what) const;

  Format format_;
  std::string adUnitId_;
  int index_;
  std::shared_ptr<platform::IFullScreenAd> ad_;
  Status status_ = Status::None;
  bool hasSucceeded_ = false;
};
