#pragma once

#include <list>

#include "core/Prelude.h"
#include "track/TrackEvent.h"

namespace Corvane::Track {

// The synchronous bus of event records. A listener is known by its receiver and its handler, and stops with
// its receiver:
//
//   bus.AddEventListener(this, &Stats::OnHint, TrackPriority::High);  // OnHint(const HintTrackEvent&)
//   bus.AddEventListener<AppOpenTrackEvent>(this, &Stats::CountOpen, TrackPriority::Low);  // CountOpen()
class TrackEventMng {
 public:
  // High listeners run first, the latest of them foremost; then the low ones, in the order they came.
  enum class Priority { Low, High };

  static TrackEventMng& Instance();

  // The handler is a method or a lambda, and takes the record or nothing.
  template <class Record, class Receiver, class Handler>
  void AddEventListener(Receiver* receiver, Handler handler, Priority priority) {
    Callback call = [typed = BindHandler<Record>(receiver, handler)](const TrackEvent& event) {
      const Record* record = event.As<Record>();
      record ? typed(*record) : LogWrongClass(event);
    };
    Add(Record::Type(), {ListenerId(receiver, handler), std::move(call)}, priority);
  }

  template <class Receiver, class Result, class Owner, class Record>
  void AddEventListener(Receiver* receiver, Result (Owner::*handler)(const Record&), Priority priority) {
    AddEventListener<Record, Receiver, decltype(handler)>(receiver, handler, priority);
  }

  // For any record of that name; the handler takes a TrackEvent or nothing.
  template <class Receiver, class Handler>
  void AddEventListener(std::string_view type, Receiver* receiver, Handler handler, Priority priority) {
    Add(type, {ListenerId(receiver, handler), BindHandler<TrackEvent>(receiver, handler)}, priority);
  }

  template <class Handler>
  void RemoveEventListener(std::string_view type, const Object* receiver, Handler handler) {
    Remove(type, ListenerId(receiver, handler));
  }
  void RemoveAllEventListener();

  // False when nobody has ever listened to the name. A listener's exception ends the dispatch. The walk
  // follows the list as it changes: a listener removed meanwhile is not called, one added after the one
  // running is.
  bool DispatchEvent(const TrackEvent& event);

 private:
  using Callback = std::function<void(const TrackEvent&)>;
  struct Listener {
    ListenerId id;
    Callback call;
    bool removed = false;
    bool IsGone() const { return removed || id.Receiver().IsDead(); }
  };
  // A linked list, so that places stay put while a dispatch walks it; entries removed meanwhile are only
  // marked, and go when the last walk over the list ends.
  struct List {
    std::list<Listener> listeners;
    int walks = 0;
    void Prune() {
      if (walks == 0) listeners.remove_if([](const Listener& listener) { return listener.IsGone(); });
    }
  };

  template <class Record, class Receiver, class Handler>
  static std::function<void(const Record&)> BindHandler(Receiver* receiver, Handler handler) {
    if constexpr (requires { handler(); } || requires { (receiver->*handler)(); }) {
      return [call = Bind<>(receiver, handler)](const Record&) { call(); };
    } else {
      return Bind<const Record&>(receiver, handler);
    }
  }
  static void LogWrongClass(const TrackEvent& event);

  void Add(std::string_view type, Listener listener, Priority priority);
  void Remove(std::string_view type, const ListenerId& id);

  std::map<std::string, std::shared_ptr<List>, std::less<>> listenerList_;
};

}  // namespace Corvane::Track

using Corvane::Track::TrackEventMng;
using TrackPriority = TrackEventMng::Priority;
