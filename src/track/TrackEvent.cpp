#include "track/TrackEvent.h"

#include "track/TrackEventMng.h"

void TrackEvent::Trigger(Json loggedPayload) const {
  json::Put(loggedPayload, "Type", type_);
  Log::Info("<color=yellow>{}: {}</color>", type_, DumpJson(loggedPayload));
  TrackEventMng::Instance().DispatchEvent(*this);
}
