#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/TaskState.h"

namespace engine {

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

// A handle to a task of any result. An empty one counts as done.
class AnyTask {
 public:
  AnyTask() = default;

  // Ended, with its result or with an error.
  bool IsDone() const { return !state_ || state_->IsDone(); }
  bool IsPending() const { return state_ && state_->IsPending(); }
  // Also stops whoever awaits it, and a step of the same owner that it awaits.
  void Stop() const {
    if (state_) state_->Stop();
  }
  // Says that the task is meant to run on unawaited. Its error, if any, is reported as a fault.
  void Detach() const {}

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().state->SuspendOn(state_);
  }
  void await_resume() const {
    if (state_) state_->RethrowError();
  }

 protected:
  explicit AnyTask(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
  std::shared_ptr<TaskState> state_;
};

// A coroutine on the main thread. It starts when called and can be awaited any number of times.
// A method of an Object stops with that object, and every task stops when the scene is reloaded.
template <class T = void>
class [[nodiscard]] Task : public AnyTask {
 public:
  Task() = default;
  explicit Task(std::shared_ptr<TaskResult<T>> state) : AnyTask(std::move(state)) {}

  // Only once it is done; throws its error.
  T Result() const {
    AnyTask::await_resume();
    if constexpr (!std::is_void_v<T>)
      return state_ ? static_cast<TaskResult<T>&>(*state_).value.value() : T();
  }
  T await_resume() const { return Result(); }
};

// A task that a callback ends. Only the first answer counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (!state_->IsPending()) return;
    if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<Value>(value)...);
    state_->Finish();
  }
  void SetError(std::exception_ptr error) const {
    if (!state_->IsPending()) return;
    state_->Fail(std::move(error));
    state_->Finish();
  }

 private:
  std::shared_ptr<TaskResult<T>> state_ = std::make_shared<TaskResult<T>>();
};

// A pause that the frame loop ends; made by the functions below.
class [[nodiscard]] Wait {
 public:
  Wait(TaskPhase phase, std::function<bool()> isOver, bool mayEndAtOnce = false)
      : phase_(phase), isOver_(std::move(isOver)), mayEndAtOnce_(mayEndAtOnce) {}

  bool await_ready() { return mayEndAtOnce_ && isOver_(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    waiter.promise().state->SuspendUntil(phase_, [this] { return Poll(); });
  }
  void await_resume() const;

 private:
  bool Poll();

  TaskPhase phase_;
  std::function<bool()> isOver_;
  bool mayEndAtOnce_;
  std::exception_ptr error_;
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextFixedStep();
// On the game clock; never ends within the same frame.
Wait WaitSeconds(double seconds);
// Asks at once, then once a frame.
Wait WaitUntil(std::function<bool()> predicate);

// Waits for all, then throws the first error among them.
Task<> WhenAll(std::vector<AnyTask> tasks);
// Answers the index of the first to end; the others run on.
Task<size_t> WhenAny(std::vector<AnyTask> tasks);

template <class T>
struct PromiseBase {
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();

  template <class Value = T>
  void return_value(Value&& value) {
    state->value.emplace(std::forward<Value>(value));
  }
};
template <>
struct PromiseBase<void> {
  std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();

  void return_void() {}
};

template <class T>
class Promise : public PromiseBase<T> {
 public:
  Promise() = default;
  template <class Self, class... Rest>
  explicit Promise(Self& self, Rest&...) {
    if constexpr (std::is_base_of_v<Object, Self>) owner_ = &self;
  }

  Task<T> get_return_object() {
    this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this), owner_);
    return Task<T>(this->state);
  }
  std::suspend_never initial_suspend() { return {}; }
  auto final_suspend() noexcept {
    struct Finisher : std::suspend_always {
      void await_suspend(std::coroutine_handle<Promise> self) noexcept { self.promise().state->Finish(); }
    };
    return Finisher{};
  }
  void unhandled_exception() { this->state->Fail(std::current_exception()); }

 private:
  const Object* owner_ = nullptr;
};

template <class Parameter>
inline constexpr bool IsBorrowed =
    std::is_reference_v<Parameter> || std::is_same_v<Parameter, std::string_view>;

template <class... Parameters>
inline constexpr bool BorrowsArguments = false;
// The first parameter may be `this`, which is a reference too.
template <class First, class... Rest>
inline constexpr bool BorrowsArguments<First, Rest...> =
    std::is_same_v<First, std::string_view> || std::is_same_v<First, const std::string&> ||
    (IsBorrowed<Rest> || ...);

}  // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...> {
  static_assert(!engine::BorrowsArguments<Parameters...>,
                "a coroutine outlives its caller's arguments: take them by value");
  using promise_type = engine::Promise<T>;
};
