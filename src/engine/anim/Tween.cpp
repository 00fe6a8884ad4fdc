/*
 * Owns the running tweens and moves them on with each frame. Start and Enlist put a tween in the
 * Playing list; AdvanceAll turns frame time into calls to Seek, which waits out the delay, lets
 * ShowPasses find the pass and ends the tween. Show turns the time within a pass into eased
 * progress. A killed tween stays in the list until the next AdvanceAll erases it, whereas KillAll
 * empties the list at once. A tween withdrawn into a sequence leaves the list and is moved by that
 * sequence.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/base/Error.h"

namespace engine {
namespace {

// Ended tweens stay until the next round, so that one may end itself from a callback.
std::vector<std::unique_ptr<Tween>>& Playing() {
  // Allocated and not freed, so no destructor runs on it while the program's other statics are
  // torn down.
  static auto& tweens = *new std::vector<std::unique_ptr<Tween>>;
  return tweens;
}

std::vector<Ref<Tween>> Snapshot() {
  std::vector<Ref<Tween>> tweens;
  for (const auto& tween : Playing()) tweens.emplace_back(tween.get());
  return tweens;
}

}  // namespace

Ref<Tween> Tween::Start(Ref<const Object> target, float seconds, Starter starter) {
  if (!target) throw Error("expected a live target for a tween");
  Tween* tween = Enlist(std::unique_ptr<Tween>(new Tween(std::move(target), std::max(seconds, 0.f))));
  tween->starter_ = std::move(starter);
  return tween;
}

Tween* Tween::Enlist(std::unique_ptr<Tween> tween) { return Playing().emplace_back(std::move(tween)).get(); }

// A tween that is not in the list already belongs to a sequence, or has been erased after it
// ended; either way it cannot be placed.
std::unique_ptr<Tween> Tween::Withdraw(Tween& tween) {
  const auto place = std::ranges::find(Playing(), &tween, &std::unique_ptr<Tween>::get);
  if (place == Playing().end()) throw Error("a tween can be in one sequence only");
  std::unique_ptr<Tween> owned = std::move(*place);
  Playing().erase(place);
  owned->isInSequence_ = true;
  return owned;
}

Ref<Tween> Tween::SetEase(Ease ease) {
  ease_ = ease;
  return this;
}

Ref<Tween> Tween::SetDelay(float seconds) {
  delay_ = seconds;
  return this;
}

Ref<Tween> Tween::SetLoops(int count, bool yoyo) {
  loops_ = count;
  yoyo_ = yoyo;
  return this;
}

Ref<Tween> Tween::OnUpdate(Action action) {
  onUpdate_ = std::move(action);
  return this;
}

Ref<Tween> Tween::OnComplete(Action action) {
  onComplete_ = std::move(action);
  return this;
}

void Tween::Kill() { Expire(); }

void Tween::Complete(bool runCallback) {
  // An endless tween has no end value to jump to, so it just stops.
  if (loops_ == Endless) return Kill();
  if (!runCallback) onComplete_ = nullptr;
  Seek(Length());
}

Wait Tween::Finished() {
  return WaitUntil([tween = Ref(this)] { return !tween; });
}

// Tweens inside a sequence are not in the list; they stop only with their sequence, whose own
// target is its owner.
void Tween::KillAllOf(const Object* target) {
  for (const auto& tween : Playing()) {
    if (tween->target_ == target) tween->Kill();
  }
}

void Tween::CompleteAllOf(const Object* target) {
  // Completing runs callbacks that may start tweens and so grow the list; the handles in the copy
  // also turn false for tweens that end on the way.
  for (const Ref<Tween>& tween : Snapshot()) {
    if (tween && tween->target_ == target) tween->Complete();
  }
}

void Tween::KillAll() { Playing().clear(); }

void Tween::AdvanceAll(double seconds) {
  std::erase_if(Playing(), [](const auto& tween) { return !tween->IsAlive() || !tween->target_; });

  struct Runner {
    // A callback may end it, or hand it to a sequence.
    bool IsRunning() const { return tween && !tween->isInSequence_; }

    Ref<Tween> tween;
    double began;
  };
  std::vector<Runner> runners;
  // Tweens started by a callback during this round are not among the runners, so they first move
  // in the next one.
  for (const auto& tween : Playing()) runners.push_back({tween.get(), tween->elapsed_});

  const auto dueIn = [](const Runner& runner) {
    return runner.IsRunning() ? runner.tween->NextDue() - runner.began
                              : std::numeric_limits<double>::infinity();
  };
  // Goes from one due time to the next across the tweens, so that callbacks run in time order.
  // With 0.02 s and 0.01 s left in a 0.03 s frame, the second tween ends first. The choice is made
  // afresh after each Seek, as a callback may have changed any of them.
  while (!runners.empty()) {
    const Runner& first = *std::ranges::min_element(runners, {}, dueIn);
    if (dueIn(first) > seconds + Tolerance) break;
    first.tween->Seek(first.tween->NextDue());
  }
  // Counts from `began`, since the Seek calls above have already moved elapsed_ for some runners.
  for (const Runner& runner : runners) {
    if (runner.IsRunning()) runner.tween->Seek(runner.began + seconds);
  }
}

double Tween::Length() const {
  return loops_ == Endless ? std::numeric_limits<double>::infinity() : delay_ + duration_ * loops_;
}

void Tween::Show(double time) {
  // Runs at the first state shown, after the delay, and its result is kept, so later loops start
  // from the same value. A tween of no length counts as fully done.
  if (!apply_) apply_ = starter_();
  apply_(Eased(ease_, duration_ > 0 ? static_cast<float>(time / duration_) : 1));
}

void Tween::Seek(double elapsed) {
  if (!target_) Kill();
  if (!IsAlive()) return;
  elapsed_ = elapsed;
  const bool isOver = elapsed >= Length() - Tolerance;
  // Completing during the delay passes this test, so that the end value is still applied.
  if (elapsed < delay_ && !isOver) return;

  try {
    ShowPasses(elapsed - delay_, isOver);
  } catch (...) {
    Faults::Report(MessageOf(std::current_exception()));
    Kill();
  }
  if (!isOver || !IsAlive()) return;
  // A looping sequence plays its tweens again.
  if (!isInSequence_) Kill();
  // A tween of the frame loop has ended by now, so its handle already tests false in the callback.
  if (onComplete_) Guarded(onComplete_);
}

// With a duration of 2, time 5 falls in pass 2: the ends of passes 0 and 1 are shown first, then 1
// s into pass 2. A long frame thus skips no pass end. With yoyo, 0.5 s into pass 1 is shown as
// 1.5.
void Tween::ShowPasses(double time, bool isOver) {
  const auto show = [this](double at) { Show(yoyo_ && pass_ % 2 ? duration_ - at : at); };
  // At the very end the division would give one pass too many: three loops of 2 s end at 6, and 6
  // / 2 is 3, while the last pass is 2.
  const int pass = isOver ? loops_ - 1 : duration_ > 0 ? static_cast<int>(time / duration_) : 0;
  for (; pass_ < pass && IsAlive(); ++pass_) {
    show(duration_);
    Rewind();
  }
  if (IsAlive()) show(isOver ? duration_ : time - pass * duration_);
  if (IsAlive() && onUpdate_) onUpdate_();
}

}  // namespace engine
