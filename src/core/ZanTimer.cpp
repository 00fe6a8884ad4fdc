#include "core/ZanTimer.h"

#include "core/SceneSingleton.h"

class ZanTimerManager : public Script {
 public:
  static ZanTimerManager& Instance() {
    return SceneSingleton<ZanTimerManager>("TimerManager", Lifetime::Scene);
  }

  ZanTimer& RegisterTimer() { return *_timers.emplace_back(std::make_unique<ZanTimer>()); }

 private:
  // A timer that a callback registers is first tested in the next frame.
  void OnFrame() override {
    std::erase_if(_timers, [](const auto& timer) { return timer->isDone || timer->owner.IsDead(); });
    for (size_t i = 0, count = _timers.size(); i < count; ++i) Guarded([&] { _timers[i]->Update(); });
  }

  std::vector<std::unique_ptr<ZanTimer>> _timers;
};

Ref<ZanTimer> ZanTimer::RegisterIntervalTimer(Ref<const Object> owner, float duration, float intervalTime,
                                              std::function<void(float)> onUpdate, Action onComplete) {
  ZanTimer& timer = ZanTimerManager::Instance().RegisterTimer();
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
  timer->repeats = true;
  return timer;
}

void ZanTimer::Restart() {
  isDone = false;
  finalCompareTime = Clock::Real() + duration;
  intervalCompareTime = Clock::Real() + intervalTime;
}

void ZanTimer::Update() {
  if (isDone || owner.IsDead()) return;
  if (Clock::Real() >= finalCompareTime) {
    isDone = !repeats;
    finalCompareTime += duration;
    if (onComplete) onComplete();
  } else if (onUpdate && Clock::Real() >= intervalCompareTime) {
    intervalCompareTime += intervalTime;
    onUpdate(static_cast<float>(1 - (finalCompareTime - Clock::Real()) / duration));
  }
}
