#include "track/TrackEventMng.h"

TrackEventMng& TrackEventMng::Instance() {
  static TrackEventMng instance;
  return instance;
}

bool TrackEventMng::DispatchEvent(const TrackEvent& event) const {
  const auto found = listenerList_.find(event.Type());
  if (found == listenerList_.end()) return false;
  const std::shared_ptr<const List> listeners = found->second;
  for (const Listener& listener : *listeners) {
    if (!listener.id.Receiver().IsDead()) listener.call(event);
  }
  return true;
}

void TrackEventMng::LogWrongClass(const TrackEvent& event) {
  Log::Error("On{0} Error Type:{0}", event.Type());
}

void TrackEventMng::Add(std::string_view type, Listener listener, Priority priority) {
  List& listeners = Editable(type);
  if (std::ranges::find(listeners, listener.id, &Listener::id) != listeners.end()) return;
  listeners.insert(priority == Priority::High ? listeners.begin() : listeners.end(), std::move(listener));
}

void TrackEventMng::Remove(std::string_view type, const ListenerId& id) {
  if (!listenerList_.contains(type)) return;
  std::erase_if(Editable(type), [&](const Listener& listener) { return listener.id == id; });
}

// A dispatch in progress keeps the list that it began with.
TrackEventMng::List& TrackEventMng::Editable(std::string_view type) {
  std::shared_ptr<List>& listeners = listenerList_[std::string(type)];
  if (!listeners) listeners = std::make_shared<List>();
  if (listeners.use_count() > 1) listeners = std::make_shared<List>(*listeners);
  std::erase_if(*listeners, [](const Listener& listener) { return listener.id.Receiver().IsDead(); });
  return *listeners;
}
