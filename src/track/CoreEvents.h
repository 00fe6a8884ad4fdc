#pragma once

#include "track/TrackEvent.h"

// The core library's own records. The game fires those of AppEvents.h in their place.

namespace Corvane::Track {

struct EnterForegroundTrackEvent : TrackRecord<EnterForegroundTrackEvent> {};
struct EnterBackgroundTrackEvent : TrackRecord<EnterBackgroundTrackEvent> {};
struct ApplicationQuitTrackEvent : TrackRecord<ApplicationQuitTrackEvent> {};

struct ScreenTrackEvent : TrackRecord<ScreenTrackEvent> {
  std::string Name;
};

struct CheckBannerTrackEvent : TrackRecord<CheckBannerTrackEvent> {
  std::string UIName;
};

struct BaseEventParams {};

}  // namespace Corvane::Track
