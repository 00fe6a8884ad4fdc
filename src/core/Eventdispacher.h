#pragma once

#include "core/Prelude.h"

struct EventBase {
  std::string type;
  // The dispatcher that delivered it.
  const void* target = nullptr;
};

struct DataEvent : EventBase {
  static constexpr char ADD_TO_UI[] = "addToUI";
  static constexpr char REM_FROM_UI[] = "remFromUI";

  explicit DataEvent(std::string type, Json data = {}, Json data2 = {})
      : EventBase{std::move(type)}, data(std::move(data)), data2(std::move(data2)) {}

  Json data, data2;
};

// Listeners by event name; each is listed once, in the order it came. A listener that stops with its
// receiver.
class Eventdispacher {
 public:
  template <class Receiver, class Callback>
  void addEventListener(const std::string& type, Receiver* receiver, Callback listener) {
    Add(type, {ListenerId(receiver, listener), Bind<const DataEvent&>(receiver, listener)});
  }
  // Waits for the end of a dispatch of that name, so that it is still called there.
  template <class Receiver, class Callback>
  void removeEventListener(const std::string& type, Receiver* receiver, Callback listener) {
    Remove(type, ListenerId(receiver, listener));
  }

  bool hasEventListener(const std::string& type) const { return listenerList.contains(type); }

  // False, leaving the event alone, when nobody has listened to that name.
  bool dispatchEvent(DataEvent& event);
  bool dispatchEvent(DataEvent&& event) { return dispatchEvent(event); }

 private:
  struct Listener {
    ListenerId id;
    std::function<void(const DataEvent&)> call;
  };

  void Add(const std::string& type, Listener listener);
  void Remove(const std::string& type, const ListenerId& id);

  std::map<std::string, std::vector<Listener>> listenerList;
  // The name being dispatched, and the removals that wait for its end.
  std::optional<std::string> onDispatchingKey;
  std::vector<std::pair<std::string, ListenerId>> remListeners;
};
