#include "core/CountDown.h"

void CountDown::Run(double seconds, Action done) {
  constexpr double Tolerance = 10;
  if (timer_ && std::abs(timer_->GetLeftTime() - seconds) < Tolerance) return;
  Stop();

  const auto tick = [this](double left) { update_.Invoke(format_(left)); };
  timer_ = DOTimer::CountDown(this, label_, seconds, tick, [this, done = std::move(done)] {
    // A listener may start the next count-down.
    timer_ = nullptr;
    if (done) done();
    over_.Invoke();
  });
}
