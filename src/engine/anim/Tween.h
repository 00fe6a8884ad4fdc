#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Signal.h"
#include "engine/base/Task.h"

namespace engine {

// A change over game time, made by the functions of Tweens.h. It reads its start value when its delay is
// over, delivers exactly its end value before it completes, and dies with its target. The handle tests
// false once it has ended. Setters answer the tween, so that they chain.
class Tween : public Object {
 public:
  // Called once, as the tween begins; answers the function that applies eased progress.
  using Starter = std::function<std::function<void(float)>()>;
  static constexpr int Endless = -1;

  static Ref<Tween> Start(Ref<const Object> target, float seconds, Starter starter);

  // OutQuad unless set.
  Ref<Tween> SetEase(Ease ease);
  Ref<Tween> SetDelay(float seconds);
  // With `yoyo` every second pass runs backwards.
  Ref<Tween> SetLoops(int count, bool yoyo = false);
  Ref<Tween> OnUpdate(Action action);
  Ref<Tween> OnComplete(Action action);

  // Stops where it is, without completing.
  void Kill();
  // Jumps to the end.
  void Complete(bool runCallback = true);
  // Ends when the tween has, killed or not.
  Wait Finished();

  static void KillAllOf(const Object* target);
  static void CompleteAllOf(const Object* target);

  // For the frame loop. Tweens that end within one frame do so in the order of their due times.
  static void AdvanceAll(double seconds);
  static void KillAll();

 protected:
  // Durations are floats; their rounding must not cost a frame.
  static constexpr double Tolerance = 1e-6;

  Tween(Ref<const Object> target, double seconds) : duration_(seconds), target_(std::move(target)) {}

  static Tween* Enlist(std::unique_ptr<Tween> tween);
  // Takes a tween from the frame loop, for a sequence to drive.
  static std::unique_ptr<Tween> Withdraw(Tween& tween);

  // Shows the state at `time` seconds into one pass.
  virtual void Show(double time);
  virtual void Rewind() {}
  // When, on its own clock, its next callback is due.
  virtual double NextDue() const { return Length(); }

  double duration_;
  double delay_ = 0;

 private:
  friend class Sequence;

  double Length() const;
  void Seek(double elapsed);
  void ShowPasses(double time, bool isOver);

  Ref<const Object> target_;
  Starter starter_;
  std::function<void(float)> apply_;
  Action onUpdate_, onComplete_;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  bool yoyo_ = false;
  bool isInSequence_ = false;
  int pass_ = 0;
  double elapsed_ = 0;
};

// Tweens, pauses and calls on one time line. Fill it in the frame in which it is made.
class Sequence final : public Tween {
 public:
  static Ref<Sequence> Create(Ref<const Object> owner);

  Ref<Sequence> Append(const Ref<Tween>& tween);
  // Alongside what was appended last.
  Ref<Sequence> Join(const Ref<Tween>& tween);
  Ref<Sequence> AppendInterval(float seconds);
  Ref<Sequence> AppendCallback(Action action);

 private:
  struct Step {
    double start, end;
    std::unique_ptr<Tween> tween;
    Action action;
    bool isOver = false;
  };

  explicit Sequence(Ref<const Object> owner) : Tween(std::move(owner), 0) {}

  Ref<Sequence> Place(Step step);
  Ref<Sequence> PlaceTween(double at, const Ref<Tween>& tween);
  void Show(double time) override;
  void Rewind() override;
  double NextDue() const override;

  // By end time.
  std::vector<Step> steps_;
  double lastAppended_ = 0;
};

}  // namespace engine
