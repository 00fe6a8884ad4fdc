#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

// Anything that can be reached through a Ref, and can own listeners, tasks and timers.
class Object {
 public:
  Object() = default;
  // A copy is another object: handles to the original do not follow it.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { Expire(); }

  bool IsAlive() const { return *alive_; }
  // Whether some Ref still points here.
  bool IsReferenced() const { return alive_.use_count() > 1; }

 protected:
  // From here on every handle tests false.
  void Expire() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadHandle(const char* function, bool wasSet);

// A weak handle: tests false once its object is destroyed, and throws when used dead.
// T may be only forward-declared where a Ref is held or copied.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) alive_ = static_cast<const Object*>(object)->alive_;
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : object_(other.Get()), alive_(other.alive_) {}

  explicit operator bool() const { return alive_ && *alive_; }
  // True for a handle that was given an object which has since gone.
  bool IsDead() const { return alive_ && !*alive_; }

  // Null when dead.
  T* Get() const { return *this ? object_ : nullptr; }
  T* operator->() const {
    if (!*this) ThrowDeadHandle(__PRETTY_FUNCTION__, IsDead());
    return object_;
  }
  T& operator*() const { return *operator->(); }

  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return (*this ? alive_.get() : nullptr) == (other ? other.alive_.get() : nullptr);
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;

  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
