#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

using Action = std::function<void()>;

// Empties a stored action before calling it, so that it runs once and may store its successor.
inline void RunOnce(Action& stored) {
  if (const Action action = std::exchange(stored, nullptr)) action();
}

// Binds a method, or any callable, to its receiver.
template <class... Args, class Receiver, class Callback>
std::function<void(Args...)> Bind(Receiver* receiver, Callback callback) {
  if constexpr (std::is_member_function_pointer_v<Callback>) {
    return [receiver, callback](Args... args) {
      static_cast<void>((receiver->*callback)(std::forward<Args>(args)...));
    };
  } else {
    return callback;
  }
}

// A listener is known by its receiver and its method; a lambda, by the place where it is written.
class ListenerId {
 public:
  template <class Callback>
  ListenerId(const Object* receiver, const Callback& callback)
      : receiver_(receiver), type_(&typeid(Callback)) {
    if constexpr (std::is_member_function_pointer_v<Callback> || std::is_pointer_v<Callback>) {
      static_assert(sizeof callback <= sizeof method_);
      std::memcpy(method_.data(), static_cast<const void*>(&callback), sizeof callback);
    }
  }

  const Ref<const Object>& Receiver() const { return receiver_; }
  bool operator==(const ListenerId& other) const {
    return receiver_ == other.receiver_ && *type_ == *other.type_ && method_ == other.method_;
  }

 private:
  Ref<const Object> receiver_;
  const std::type_info* type_;
  std::array<char, 2 * sizeof(void*)> method_{};
};

// The one listener list. A dispatch calls, in order, the listeners that were there when it began,
// skipping those whose receiver has been destroyed. An exception ends it and reaches the caller.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  // A cloned widget starts with no listeners.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;

  // The callback is a method of the receiver, or a lambda that stops with it.
  template <class Receiver, class Callback>
  void AddListener(Receiver* receiver, Callback callback) {
    Add({ListenerId(receiver, callback), Bind<Args...>(receiver, callback)});
  }
  template <class Receiver, class Callback>
  void RemoveListener(Receiver* receiver, Callback callback) {
    Remove(ListenerId(receiver, callback));
  }
  // Adds the listener in place of any earlier registration of it.
  template <class Receiver, class Callback>
  void Subscribe(Receiver* receiver, Callback callback) {
    RemoveListener(receiver, callback);
    AddListener(receiver, callback);
  }

  // For free functions, which have no receiver.
  void AddListener(void (*function)(Args...)) { Add({ListenerId(nullptr, function), function}); }
  void RemoveListener(void (*function)(Args...)) { Remove(ListenerId(nullptr, function)); }
  void Subscribe(void (*function)(Args...)) {
    RemoveListener(function);
    AddListener(function);
  }

  void RemoveListenersOf(const Object* receiver) {
    std::erase_if(Editable(), [&](const Listener& listener) { return listener.id.Receiver() == receiver; });
  }
  void RemoveAllListeners() { listeners_.reset(); }

  size_t ListenerCount() const {
    if (!listeners_) return 0;
    return std::count_if(listeners_->begin(), listeners_->end(),
                         [](const Listener& l) { return !l.IsDead(); });
  }

  void Invoke(Args... args) const {
    const std::shared_ptr<const List> listeners = listeners_;
    if (!listeners) return;
    for (const Listener& listener : *listeners) {
      if (!listener.IsDead()) listener.call(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    std::function<void(Args...)> call;
    bool IsDead() const { return id.Receiver().IsDead(); }
  };
  using List = std::vector<Listener>;

  // A dispatch in progress keeps the list that it began with.
  List& Editable() {
    if (!listeners_) listeners_ = std::make_shared<List>();
    if (listeners_.use_count() > 1) listeners_ = std::make_shared<List>(*listeners_);
    std::erase_if(*listeners_, [](const Listener& listener) { return listener.IsDead(); });
    return *listeners_;
  }
  void Add(Listener listener) { Editable().push_back(std::move(listener)); }
  void Remove(const ListenerId& id) {
    std::erase_if(Editable(), [&](const Listener& listener) { return listener.id == id; });
  }

  std::shared_ptr<List> listeners_;
};

}  // namespace engine
