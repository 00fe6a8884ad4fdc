/*
 * Plays tweens, pauses and callbacks along one time line as if they were a single tween. Adding a
 * tween takes it out of the frame loop's list, and from then on Show drives it through Seek. Steps
 * are kept by end time and marked once they are over, so a pass does not repeat them until Rewind
 * clears the marks.
 */
#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/base/Error.h"

namespace engine {

Ref<Sequence> Sequence::Create(Ref<const Object> owner) {
  if (!owner) throw Error("expected a live owner for a sequence");
  return static_cast<Sequence*>(Enlist(std::unique_ptr<Tween>(new Sequence(std::move(owner)))));
}

Ref<Sequence> Sequence::Append(const Ref<Tween>& tween) {
  lastAppended_ = duration_;
  return Join(tween);
}

Ref<Sequence> Sequence::Join(const Ref<Tween>& tween) { return PlaceTween(lastAppended_, tween); }

Ref<Sequence> Sequence::AppendInterval(float seconds) {
  lastAppended_ = duration_;
  duration_ += seconds;
  return this;
}

Ref<Sequence> Sequence::AppendCallback(Action action) {
  lastAppended_ = duration_;
  return Place({duration_, duration_, nullptr, std::move(action)});
}

// Length counts the tween's own delay and loops. After a 2 s Append at 0, a 3 s Join also starts
// at 0 and stretches the sequence to 3, where the next Append goes.
Ref<Sequence> Sequence::PlaceTween(double at, const Ref<Tween>& tween) {
  if (tween->loops_ == Endless) throw Error("an endless tween cannot be in a sequence");
  return Place({at, at + tween->Length(), Withdraw(*tween)});
}

Ref<Sequence> Sequence::Place(Step step) {
  duration_ = std::max(duration_, step.end);
  // upper_bound puts a step behind those with the same end time, so that they play in the order
  // they were added.
  steps_.insert(std::ranges::upper_bound(steps_, step.end, {}, &Step::end), std::move(step));
  return this;
}

void Sequence::Show(double time) {
  for (size_t i = 0; i < steps_.size() && IsAlive(); ++i) {
    Step& step = steps_[i];
    if (step.isOver || time < step.start - Tolerance) continue;
    step.isOver = time >= step.end - Tolerance;
    if (step.tween) {
      step.tween->Seek(step.isOver ? step.tween->Length() : time - step.start);
    } else if (step.action) {
      // Runs a copy, since the callback may add steps and so move the stored action in memory.
      Guarded(Action(step.action));
    }
  }
}

void Sequence::Rewind() {
  for (Step& step : steps_) {
    step.isOver = false;
    if (!step.tween) continue;
    // A looping tween stands at its last pass here; without the reset its earlier passes would not
    // be played again.
    step.tween->pass_ = 0;
    step.tween->Rewind();
  }
}

// With a 1 s delay and steps ending at 2 and 5, the sequence is due at 3 and then at 6. A looping
// one is due only at its full length.
double Sequence::NextDue() const {
  const auto next = std::ranges::find(steps_, false, &Step::isOver);
  return loops_ == 1 && next != steps_.end() ? delay_ + next->end : Length();
}

}  // namespace engine
