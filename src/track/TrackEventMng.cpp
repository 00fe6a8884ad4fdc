/*
 * Keeps one list of listeners per event name and calls them on the spot. A removed entry is first
 * marked, and erased only when no dispatch is walking its list, which lets a listener add, remove
 * or fire events from inside its own call.
 */
#include "track/TrackEventMng.h"

namespace Corvane::Track {

TrackEventMng& TrackEventMng::Instance() {
  static TrackEventMng instance;
  return instance;
}

bool TrackEventMng::DispatchEvent(const TrackEvent& event) {
  const auto found = listenerList_.find(event.Type());
  if (found == listenerList_.end()) return false;
  // Held, so that clearing the bus from a listener leaves this walk a list to finish on.
  const std::shared_ptr<List> list = found->second;
  struct Walk {
    List& list;
    explicit Walk(List& walked) : list(walked) { ++list.walks; }
    // Runs even when a listener throws, so the count cannot stick above zero. With a nested
    // dispatch of the same name the count goes 1, 2, 1, 0, and only the last step erases entries.
    ~Walk() {
      --list.walks;
      list.Prune();
    }
  } walk(*list);
  for (const Listener& listener : list->listeners) {
    if (!listener.IsGone()) listener.call(event);
  }
  // True tells that the name has a list, not that a listener was called.
  return true;
}

void TrackEventMng::LogWrongClass(const TrackEvent& event) {
  Log::Error("On{0} Error Type:{0}", event.Type());
}

void TrackEventMng::Add(std::string_view type, Listener listener, Priority priority) {
  std::shared_ptr<List>& list = listenerList_[std::string(type)];
  if (!list) list = std::make_shared<List>();
  list->Prune();
  std::list<Listener>& listeners = list->listeners;
  // Gone entries do not count, so a listener removed during a dispatch can be added again at once.
  const auto listed = [&](const Listener& entry) { return !entry.IsGone() && entry.id == listener.id; };
  // A repeated listener keeps its first place and priority.
  if (std::ranges::any_of(listeners, listed)) return;
  // Adding A and B as High, then C and D as Low, gives the order B, A, C, D.
  listeners.insert(priority == Priority::High ? listeners.begin() : listeners.end(), std::move(listener));
}

void TrackEventMng::Remove(std::string_view type, const ListenerId& id) {
  const auto found = listenerList_.find(type);
  if (found == listenerList_.end()) return;
  List& list = *found->second;
  const auto entry = std::ranges::find_if(
      list.listeners, [&](const Listener& listener) { return !listener.removed && listener.id == id; });
  if (entry == list.listeners.end()) return;
  entry->removed = true;
  list.Prune();
}

void TrackEventMng::RemoveAllEventListener() {
  for (const auto& [type, list] : listenerList_) {
    // Marking comes before the clear because a running dispatch still holds its list and would
    // otherwise go on calling the rest.
    for (Listener& listener : list->listeners) listener.removed = true;
  }
  listenerList_.clear();
}

}  // namespace Corvane::Track
