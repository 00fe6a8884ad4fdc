/*
 * Delivers an event to a snapshot of the listeners for its name, while removals for the name in
 * dispatch are queued until that dispatch ends. A guard object saves and restores the current
 * name, so dispatches can nest and the state is put right even if a listener throws.
 */
#include "core/Eventdispacher.h"

void Eventdispacher::Add(const std::string& type, Listener listener) {
  std::vector<Listener>& listeners = listenerList[type];
  // A repeated id is dropped; the first entry keeps its callback and its place.
  if (std::ranges::find(listeners, listener.id, &Listener::id) != listeners.end()) return;
  listeners.push_back(std::move(listener));
}

void Eventdispacher::Remove(const std::string& type, const ListenerId& id) {
  const auto found = listenerList.find(type);
  if (found == listenerList.end()) return;
  if (onDispatchingKey == type) {
    remListeners.emplace_back(type, id);
    return;
  }
  std::erase_if(found->second, [&](const Listener& listener) { return listener.id == id; });
  if (found->second.empty()) listenerList.erase(found);
}

bool Eventdispacher::dispatchEvent(DataEvent& event) {
  const auto found = listenerList.find(event.type);
  if (found == listenerList.end()) return false;
  event.target = this;
  // A listener may add, remove or dispatch again: the walk keeps the list it began with.
  const std::vector<Listener> listeners = found->second;
  struct Dispatching {
    Eventdispacher& self;
    const std::string type;
    const std::optional<std::string> outer;
    Dispatching(Eventdispacher& dispatcher, const std::string& name)
        : self(dispatcher), type(name), outer(std::exchange(dispatcher.onDispatchingKey, name)) {}
    ~Dispatching() {
      self.onDispatchingKey = outer;
      // The same name is still being dispatched further out; that outer dispatch makes the
      // removals.
      if (outer == type) return;
      auto waiting = std::exchange(self.remListeners, {});
      for (auto& [name, id] : waiting) {
        if (name == type) {
          // The current name is `outer` again, which differs from `type`, so Remove erases now and
          // does not queue once more.
          self.Remove(name, id);
        } else {
          // Belongs to a dispatch further out, so it goes back to wait for that one.
          self.remListeners.emplace_back(std::move(name), std::move(id));
        }
      }
    }
  } dispatching(*this, event.type);
  for (const Listener& listener : listeners) {
    // An earlier listener in this walk may have ended this receiver.
    if (!listener.id.Receiver().IsDead()) listener.call(event);
  }
  return true;
}
