#pragma once

#include "core/Prelude.h"
#include "platform/AdNotice.h"

namespace Corvane::Ad {

// Keeps one interstitial loaded: at the start, and a second after every attempt to show one.
class ISInterstitial : public Object {
 public:
  void Init();
  // True when it was shown.
  Task<bool> Show();
  bool IsLoaded() const { return status_ == Status::Loaded; }
  bool CanLoad() const { return status_ == Status::None; }

  // Of the last one to have loaded.
  std::string AdNetwork;
  std::optional<double> Revenue = 0;

 private:
  enum class Status { None, Loading, Loaded, Showing };

  Task<> Load(double delay);
  Task<bool> InnerShow();
  void OnNotice(const platform::AdNotice& notice);

  Status status_ = Status::None;
  bool hasFailedToShow_ = false;
};

}  // namespace Corvane::Ad
