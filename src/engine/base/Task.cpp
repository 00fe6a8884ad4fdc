/*
 * Builds the pauses and combinators that coroutines await. A pause is a phase plus a predicate,
 * which the scheduler asks in that phase until it holds. The combinators are built from the same
 * parts: WhenAll awaits its tasks in turn, while WhenAny starts a small watcher for each and hands
 * out a task that the first of them ends.
 */
#include "engine/base/Task.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace engine {
namespace {

Wait WaitOn(double (*clock)(), double seconds) {
  // 0.1f is a little more than three frames; that must not cost a fourth.
  constexpr double Tolerance = 1e-5;
  // The frame is noted when the wait is made, so even zero seconds lasts into a later frame.
  return {TaskPhase::Frame, [clock, frame = Clock::Frame(), due = clock() + seconds - Tolerance] {
            return Clock::Frame() > frame && clock() >= due;
          }};
}

// An error stays with its task, for whoever awaits that.
Task<> AnswerWhenDone(AnyTask task, size_t index, TaskSource<size_t> source) {
  // Polls instead of awaiting the task, which would rethrow its error here and mark it as seen. A
  // stopped task is no longer pending either, so it also counts as an answer.
  co_await WaitUntil([task] { return !task.IsPending(); });
  source.SetResult(index);
}

}  // namespace

bool Wait::Poll() {
  try {
    return isOver_();
  } catch (...) {
    // Kept for await_resume, so that the error surfaces inside the waiting coroutine and not in
    // the frame loop.
    error_ = std::current_exception();
    return true;
  }
}

void Wait::await_resume() const {
  if (error_) std::rethrow_exception(error_);
}

Wait NextFrame() {
  return {TaskPhase::Frame, [frame = Clock::Frame()] { return Clock::Frame() > frame; }};
}

Wait EndOfFrame() {
  // The phase alone decides: asked for during an end-of-frame pass, it ends in the next one.
  return {TaskPhase::EndOfFrame, [] { return true; }};
}

Wait NextFixedStep() {
  return {TaskPhase::FixedStep, [] { return true; }};
}

Wait WaitSeconds(double seconds) { return WaitOn(Clock::Game, seconds); }
Wait WaitUntil(std::function<bool()> predicate) { return {TaskPhase::Frame, std::move(predicate), true}; }

Task<> WhenAll(std::vector<AnyTask> tasks) {
  std::exception_ptr first;
  for (const AnyTask& task : tasks) {
    try {
      // The tasks are already running, so awaiting them in turn takes as long as the slowest. A
      // stopped one stops this task too.
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<size_t> WhenAny(std::vector<AnyTask> tasks) {
  const TaskSource<size_t> source;
  for (size_t i = 0; i < tasks.size(); ++i) AnswerWhenDone(tasks[i], i, source).Detach();
  return source.GetTask();
}

}  // namespace engine
