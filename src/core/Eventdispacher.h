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

// Listeners by event name; each is listed once.
class Eventdispacher {
 public:
  template <class Receiver, class Callback>
  void addEventListener(const std::string& type, Receiver* receiver, Callback listener) {
    listenerList[type].Subscribe(receiver, listener);
  }
  template <class Receiver, class Callback>
  void removeEventListener(const std::string& type, Receiver* receiver, Callback listener) {
    if (hasEventListener(type)) listenerList[type].RemoveListener(receiver, listener);
  }

  bool hasEventListener(const std::string& type) const {
    return listenerList.contains(type) && listenerList.at(type).ListenerCount() > 0;
  }

  bool dispatchEvent(DataEvent event) {
    if (!hasEventListener(event.type)) return false;
    event.target = this;
    listenerList[event.type].Invoke(event);
    return true;
  }

 private:
  std::map<std::string, Signal<const DataEvent&>> listenerList;
};
