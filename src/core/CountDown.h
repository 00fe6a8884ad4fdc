#pragma once

#include "core/DOTimer.h"
#include "core/TimeRules.h"

// The one visible count-down of a deadline: raises the time left as text at every step, and `over` at the
// end.
class CountDown : public Object {
 public:
  using Format = std::string (*)(double seconds);

  CountDown(std::string label, GameEvent<const std::string&>& update, GameEvent<>& over,
            Format format = GameLogic::GetSceondsToSting)
      : label_(std::move(label)), update_(update), over_(over), format_(format) {}

  // A running count-down is kept unless it is 10 s or more off. `done` runs before the event.
  void Run(double seconds, Action done = {});
  void Stop() { DOTimer::Cancel(timer_); }
  bool IsRunning() const { return static_cast<bool>(timer_); }
  Ref<DOTimer> Timer() const { return timer_; }

 private:
  std::string label_;
  GameEvent<const std::string&>& update_;
  GameEvent<>& over_;
  Format format_;
  Ref<DOTimer> timer_;
};
