/*
 * Runs a scene's timers on the real clock. Registering makes a ZanTimer that the manager owns, and
 * Restart sets its deadlines and puts it on the waiting list. Each frame the manager takes in the
 * waiting timers, updates them all, drops those that are done or have lost their owner, and then
 * frees the ones nobody can use any more.
 */
#include "core/ZanTimer.h"

#include "core/SceneSingleton.h"

class ZanTimerManager : public Script {
 public:
  ZanTimer& Make() { return *timers_.emplace_back(std::make_unique<ZanTimer>()); }

  // A timer that a callback registers is first tested in the next frame.
  void RegisterTimer(ZanTimer& timer) {
    timer.isRegistered = true;
    _timersToAdd.push_back(&timer);
  }

 private:
  void OnFrame() override {
    // New timers join before the loop; were RegisterTimer to push straight into _timers, a
    // callback could invalidate the iteration below.
    _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
    _timersToAdd.clear();
    for (ZanTimer* timer : _timers) Guarded([&] { timer->Update(); });
    std::erase_if(_timers, [](ZanTimer* timer) {
      const bool leaves = timer->isDone || timer->owner.IsDead();
      // Lets a later Restart register the timer again.
      if (leaves) timer->isRegistered = false;
      return leaves;
    });
    // A timer that has left may still be restarted, by whoever holds a handle to it.
    std::erase_if(timers_, [](const auto& timer) {
      return !timer->isRegistered && (timer->owner.IsDead() || !timer->IsReferenced());
    });
  }

  // Owns the timers. The two lists below hold bare pointers to them, so a timer may be freed only
  // when isRegistered is false.
  std::vector<std::unique_ptr<ZanTimer>> timers_;
  std::vector<ZanTimer*> _timers;
  std::vector<ZanTimer*> _timersToAdd;
};

ZanTimerManager& ZanTimer::InitZanTimerManager() {
  return SceneSingleton<ZanTimerManager>("TimerManager", Lifetime::Scene);
}

Ref<ZanTimer> ZanTimer::RegisterIntervalTimer(Ref<const Object> owner, float duration, float intervalTime,
                                              std::function<void(float)> onUpdate, Action onComplete) {
  ZanTimer& timer = InitZanTimerManager().Make();
  timer.owner = std::move(owner);
  timer.duration = duration;
  timer.intervalTime = intervalTime;
  timer.onUpdate = std::move(onUpdate);
  timer.onComplete = std::move(onComplete);
  timer.Restart();
  return &timer;
}

Ref<ZanTimer> ZanTimer::RegisterOnceTime(Ref<const Object> owner, float duration, Action onComplete) {
  return RegisterIntervalTimer(std::move(owner), duration, 0, nullptr, std::move(onComplete));
}

Ref<ZanTimer> ZanTimer::RepeaterTime(Ref<const Object> owner, float duration, Action onComplete) {
  const Ref<ZanTimer> timer = RegisterOnceTime(std::move(owner), duration, std::move(onComplete));
  // Set in time, since the first test comes with a later frame.
  timer->repeats = true;
  return timer;
}

void ZanTimer::Restart() {
  // A timer still in a list isn't added twice: Cancel followed by Restart in one frame just clears
  // isDone and sets new deadlines.
  if (!isRegistered) InitZanTimerManager().RegisterTimer(*this);
  isDone = false;
  finalCompareTime = Clock::Real() + duration;
  intervalCompareTime = Clock::Real() + intervalTime;
}

void ZanTimer::Update() {
  if (isDone || owner.IsDead()) return;
  if (Clock::Real() >= finalCompareTime) {
    // Set before onComplete runs, so that a Restart or Cancel made inside the callback isn't
    // overwritten.
    isDone = !repeats;
    // Counted from the old deadline, not from now, so late frames add no drift: with a duration of
    // 5, a deadline of 10 met at 10.02 is followed by 15.
    finalCompareTime += duration;
    if (onComplete) onComplete();
  } else if (onUpdate && Clock::Real() >= intervalCompareTime) {
    intervalCompareTime += intervalTime;
    // With a duration of 10 begun at 100, the deadline is 110, so at 104 the share is 1 - 6 / 10 =
    // 0.4. The frame that completes the timer takes the other branch and sends no final 1.
    onUpdate(static_cast<float>(1 - (finalCompareTime - Clock::Real()) / duration));
  }
}
