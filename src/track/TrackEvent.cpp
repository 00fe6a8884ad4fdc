/*
 * Sends a fired record through its three stops in a fixed order: the log, the tools that watch,
 * then the bus.
 */
#include "track/TrackEvent.h"

#include "track/TrackEventMng.h"

namespace Corvane::Track {

void TrackEvent::Trigger(Json loggedPayload) const {
  json::Put(loggedPayload, "Type", type_);
  Log::Info("<color=yellow>{}: {}</color>", type_, DumpJson(loggedPayload));
  Triggered().Invoke(loggedPayload);
  TrackEventMng::Instance().DispatchEvent(*this);
}

Signal<const Json&>& TrackEvent::Triggered() {
  // Built at first use, so a tool can connect before any event has fired.
  static Signal<const Json&> signal;
  return signal;
}

}  // namespace Corvane::Track
