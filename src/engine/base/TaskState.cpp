/*
 * Runs the life of a task: begun, suspended, resumed, and finally done or stopped. The scheduler
 * holds each coroutine from Begin to Release, so a task runs on even when its caller drops the
 * handle. A suspended task sits either in the sleeper list of a phase, which ResumeDue goes
 * through, or among the waiters of another task, which Finish resumes and Stop stops.
 */
#include "engine/base/TaskState.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/Error.h"

namespace engine {
namespace {

struct Sleeper {
  std::shared_ptr<TaskState> task;
  std::function<bool()> isReady;
};

// Never destroyed: a task may end while the process's statics are being torn down.
struct Scheduler {
  std::vector<std::shared_ptr<TaskState>> coroutines;
  std::array<std::vector<Sleeper>, 3> sleepers;

  static Scheduler& Instance() {
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
  }
  std::vector<Sleeper>& In(TaskPhase phase) { return sleepers[static_cast<size_t>(phase)]; }
};

}  // namespace

TaskState::~TaskState() {
  if (error_ && !isErrorSeen_) Faults::Report(MessageOf(error_));
}

void TaskState::Begin(std::coroutine_handle<> coroutine, const Object* owner) {
  coroutine_ = coroutine;
  owner_ = owner;
  // The body starts without passing through Resume, so the flag is set here.
  isRunning_ = true;
  Scheduler::Instance().coroutines.push_back(shared_from_this());
}

void TaskState::Release() {
  std::erase_if(Scheduler::Instance().coroutines, [this](const auto& task) { return task.get() == this; });
  // The handle is cleared before the frame goes, as destructors in it may reach this task again.
  // Callers keep a reference, because both the scheduler's and the promise's are dropped here. A
  // TaskSource's task has no coroutine to destroy.
  if (const auto coroutine = std::exchange(coroutine_, nullptr)) coroutine.destroy();
}

void TaskState::Finish() {
  if (!IsPending()) return;
  const auto keep = shared_from_this();
  // Set before anything else runs, so that a nested Finish or Stop returns at once.
  status_ = Status::Done;
  Release();
  for (const auto& waiter : std::exchange(waiters_, {})) waiter->Resume();
}

void TaskState::Stop() {
  if (!IsPending()) return;
  // A running coroutine cannot be destroyed; it stops at its next await.
  if (isRunning_) {
    mustStop_ = true;
    return;
  }
  const auto keep = shared_from_this();
  status_ = Status::Stopped;
  if (const auto awaited = awaited_.lock()) {
    // Leaving the list first keeps the awaited task from stopping this one again, and shows
    // whether anyone else still waits for it.
    std::erase(awaited->waiters_, keep);
    // Get() is tested because two handles without an owner compare equal, and ownerless tasks must
    // not count as steps of each other.
    const bool isOwnStep = owner_.Get() && awaited->owner_ == owner_ && awaited->waiters_.empty();
    if (isOwnStep) awaited->Stop();
  }
  Release();
  for (const auto& waiter : std::exchange(waiters_, {})) waiter->Stop();
}

// False means that a stop requested during the run has now been carried out: the coroutine's frame
// is gone, along with the Wait inside it.
bool TaskState::Suspend() {
  isRunning_ = false;
  if (!mustStop_) return true;
  Stop();
  return false;
}

void TaskState::SuspendUntil(TaskPhase phase, std::function<bool()> isReady) {
  if (Suspend()) Scheduler::Instance().In(phase).push_back({shared_from_this(), std::move(isReady)});
}

void TaskState::SuspendOn(const std::shared_ptr<TaskState>& awaited) {
  awaited_ = awaited;
  // Finished tasks never get here, as await_ready lets them through, so this one was stopped and
  // will never wake a waiter.
  if (!awaited->IsPending()) mustStop_ = true;
  if (Suspend()) awaited->waiters_.push_back(shared_from_this());
}

void TaskState::Resume() {
  if (!IsPending()) return;
  if (owner_.IsDead()) return Stop();
  awaited_.reset();
  isRunning_ = true;
  coroutine_.resume();
}

void TaskState::RethrowError() {
  isErrorSeen_ = true;
  if (error_) std::rethrow_exception(error_);
}

void TaskState::ResumeDue(TaskPhase phase) {
  std::vector<Sleeper>& sleepers = Scheduler::Instance().In(phase);
  // The list is swapped out, so a task that sleeps again during this pass is not asked until the
  // next.
  for (Sleeper& sleeper : std::exchange(sleepers, {})) {
    TaskState& task = *sleeper.task;
    // Must precede isReady, which points into the coroutine's frame; a stopped task has lost that.
    if (!task.IsPending()) continue;
    // With a dead owner the predicate is not asked, since it may read the owner; Resume then stops
    // the task.
    if (task.owner_.IsDead() || sleeper.isReady()) {
      task.Resume();
    } else {
      sleepers.push_back(std::move(sleeper));
    }
  }
}

void TaskState::StopAll() {
  Scheduler& scheduler = Scheduler::Instance();
  // Works on a copy, because each Stop can erase entries from the original.
  for (const auto& task : std::vector(scheduler.coroutines)) task->Stop();
  for (auto& sleepers : scheduler.sleepers) sleepers.clear();
}

}  // namespace engine
