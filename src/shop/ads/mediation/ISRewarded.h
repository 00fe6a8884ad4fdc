#pragma once

#include "core/Prelude.h"
#include "platform/AdNotice.h"

namespace Corvane::Ad {

// Shows the rewarded videos, which the service loads by itself.
class ISRewarded : public Object {
 public:
  void Init();
  // True when the reward was earned.
  Task<bool> Show();
  static bool IsLoaded();

  // Of the last one to have become available.
  std::string AdNetwork;
  std::optional<double> Revenue = -1;

 private:
  void OnNotice(const platform::AdNotice& notice);

  bool isShowing = false;
  bool isEarned = false;
};

}  // namespace Corvane::Ad
