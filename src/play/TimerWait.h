#pragma once

#include "core/DOTimer.h"

// A wait of a routine that is a labelled timer of `owner`, so that it can be found, and stopped, by its
// label. A stopped timer leaves the routine waiting until its owner stops it.
inline Task<> WaitTimer(Ref<const Object> owner, std::string label, float seconds) {
  const TaskSource<> done;
  DOTimer::Delay(std::move(owner), std::move(label), seconds, [done] { done.SetResult(); });
  co_await done.GetTask();
}
