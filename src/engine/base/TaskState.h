#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

enum class TaskPhase { FixedStep, Frame, EndOfFrame };

// What a task's coroutine, its handles and the scheduler share. Only Task.h needs to know it.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  // An error that nobody awaited is reported here.
  virtual ~TaskState();

  bool IsPending() const { return status_ == Status::Pending; }
  bool IsDone() const { return status_ == Status::Done; }

  void Begin(std::coroutine_handle<> coroutine, const Object* owner);
  void Fail(std::exception_ptr error) { error_ = std::move(error); }
  // Ends the task and resumes those that await it.
  void Finish();
  void Stop();

  // Called by the coroutine as it suspends.
  void SuspendUntil(TaskPhase phase, std::function<bool()> isReady);
  void SuspendOn(const std::shared_ptr<TaskState>& awaited);
  void RethrowError();

  static void ResumeDue(TaskPhase phase);
  static void StopAll();

 private:
  enum class Status { Pending, Done, Stopped };

  bool Suspend();
  void Resume();
  void Release();

  Status status_ = Status::Pending;
  std::coroutine_handle<> coroutine_;
  Ref<const Object> owner_;
  bool isRunning_ = false;
  bool mustStop_ = false;
  std::exception_ptr error_;
  bool isErrorSeen_ = false;
  std::weak_ptr<TaskState> awaited_;
  std::vector<std::shared_ptr<TaskState>> waiters_;
};

}  // namespace engine
