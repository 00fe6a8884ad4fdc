#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace platform {

enum class AdEvent {
  Loaded,
  LoadFailed,
  Available,
  Unavailable,
  Opened,
  ShowSucceeded,
  ShowFailed,
  Impression,
  Paid,
  Rewarded,
  Clicked,
  Closed,
};

// What an ad service tells of one of its ads.
struct AdNotice {
  AdEvent event = AdEvent::Loaded;
  std::string adNetwork;
  // In US dollars.
  std::optional<double> revenue;
  std::string error;

  std::string_view EventName() const;
  std::string ToString() const;
};

using AdEvents = engine::Signal<const AdNotice&>;

}  // namespace platform
