#pragma once

#include "core/Prelude.h"
#include "platform/IMobileAds.h"

namespace Corvane::Ad {

class AdMob;

// What one kind of full-screen unit writes to the log. A line about the unit takes its level name and id
// first.
struct AdMobUnitTexts {
  const char* load;
  const char* loading;
  // Nullptr where the old ad goes unmentioned.
  const char* destroying;
  const char* failedToLoad;
  const char* failedToLoadUnit;
  const char* nullLoad;
  const char* loaded;
  const char* loadedUnit;
  const char* paid;
  const char* paidUnit;
  const char* impression;
  const char* clicked;
  const char* opened;
  const char* openedUnit;
  const char* closed;
  const char* closedUnit;
  const char* showFailed;
  const char* showFailedUnit;
  const char* show;
  const char* notReady;
  const char* granted;
};

// The body that interstitial and rewarded units share: one unit of the mobile-ads service.
class AdMobFullScreenUnit : public Object {
 public:
  using Format = platform::IMobileAds::Format;

  bool IsLoaded() const { return status == Status::Loaded; }
  bool CanLoad() const { return status == Status::None; }

 protected:
  AdMobFullScreenUnit(Format format, const AdMobUnitTexts& texts, std::string adUnitId, int index,
                      AdMob& adMob)
      : adMob(adMob), adUnitId(std::move(adUnitId)), format_(format), texts_(texts), index_(index) {}

  // Only a video waits for the answer, so videos load one at a time and interstitials together.
  Task<bool> LoadUnit();
  // True for an interstitial that was shown, and for a video that paid while it was on screen.
  Task<bool> ShowUnit();

  AdMob& adMob;
  std::string adUnitId;

 private:
  enum class Status { None, Loading, Loaded, Showing };

  bool IsRewarded() const { return format_ == Format::Rewarded; }
  std::string GetLevelName() const { return fmt::format("Level_{}", index_ + 1); }
  void OnLoadAnswer(std::shared_ptr<platform::IFullScreenAd> ad, const std::string& error);
  void OnNotice(const platform::AdNotice& notice);
  void OnOpened();
  void OnPaid(double dollars);
  void OnClosed();
  void OnShowFailed(const std::string& error);

  template <class... Args>
  void Note(const char* text, const Args&... args) const {
    if (text) Log::Info(fmt::runtime(text), args...);
  }
  template <class... Args>
  void NoteUnit(const char* text, const Args&... args) const {
    Note(text, GetLevelName(), adUnitId, args...);
  }

  Format format_;
  const AdMobUnitTexts& texts_;
  int index_;
  std::shared_ptr<platform::IFullScreenAd> ad_;
  Status status = Status::None;
  bool hasSucceeded_ = false;
};

}  // namespace Corvane::Ad
