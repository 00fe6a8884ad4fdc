#include "core/DOTimer.h"

Ref<DOTimer> DOTimer::createTimer(Ref<const Object> owner, std::string name) {
  const Ref<DOTimer> timer = Node::Create(std::move(name))->Add<DOTimer>();
  timer->owner = std::move(owner);
  GameEventManager::TimeUpdata.Subscribe(timer.Get(), &DOTimer::FixedUpdate1);
  return timer;
}

Ref<DOTimer> DOTimer::Delay(Ref<const Object> owner, std::string name, float seconds, Action done) {
  return Drive(std::move(owner), std::move(name), seconds, nullptr, std::move(done));
}

Ref<DOTimer> DOTimer::Drive(Ref<const Object> owner, std::string name, float seconds, Progress update,
                            Action done) {
  const Ref<DOTimer> timer = createTimer(std::move(owner), std::move(name));
  timer->startTiming(seconds, std::move(done), {.update = std::move(update)});
  return timer;
}

Ref<DOTimer> DOTimer::CountDown(Ref<const Object> owner, std::string name, double seconds,
                                std::function<void(double)> tick, Action done) {
  const Ref<DOTimer> timer = createTimer(std::move(owner), std::move(name));
  timer->startTiming(
      seconds, std::move(done),
      {.updatatime = [tick](DOTimer& self, float) { tick(self.GetLeftTime()); }, .isIgnoreTimeScale = true});
  timer->SetJudgePauseState();
  return timer;
}

void DOTimer::Cancel(const Ref<DOTimer>& timer) {
  if (timer) timer->destory();
}

Task<> DOTimer::WaitFor(Ref<const Object> owner, std::string name, float seconds) {
  const TaskSource<> done;
  Delay(std::move(owner), std::move(name), seconds, [done] { done.SetResult(); });
  co_await done.GetTask();
}

void DOTimer::startTiming(double time, Action done, Options options) {
  timeTarget = std::max(time, 0.0);
  onCompleted.RemoveAllListeners();
  onCompletedd.RemoveAllListeners();
  if (done) onCompletedd.AddListener(this, std::move(done));
  updateEvent.RemoveAllListeners();
  if (options.update) updateEvent.AddListener(this, std::move(options.update));
  const bool wholeSeconds = static_cast<bool>(options.updatatime);
  if (wholeSeconds) updateTimeEvent.AddListener(this, std::move(options.updatatime));
  isDestory = options.isDestory;
  isIgnoreTimeScale = options.isIgnoreTimeScale;
  isRepeate = options.isRepeate;
  reStartTimer();
  timeStart -= options.offset;
  if (wholeSeconds) timeStart = std::trunc(timeStart);
  StopUpdateAction = true;
}

void DOTimer::startTimingReturnTimer(double time, const std::function<void(DOTimer&)>& done,
                                     Options options) {
  startTiming(time, nullptr, std::move(options));
  if (done) onCompleted.AddListener(this, done);
}

void DOTimer::SetAction(const Object* receiver, const std::function<void(DOTimer&)>& over,
                        const TimeProgress& updateAction) {
  if (over) onCompleted.AddListener(receiver, over);
  if (updateAction) updateTimeEvent.AddListener(receiver, updateAction);
}

void DOTimer::reStartTimer() {
  ++starts;
  timeStart = Time_();
  offsetTime = 0;
  now = 0;
  _pauseTime.reset();
  isTimer = true;
  isEnd = false;
}

void DOTimer::destory() {
  isTimer = false;
  isEnd = true;
  _pauseTime.reset();
  if (!isDestory) return;
  OwnNode().SetActive(false);
  OwnNode().Destroy();
  Expire();
}

void DOTimer::OnPause(bool paused) {
  if (!isJudgePauseState || isEnd) return;
  if (paused && isTimer) _pauseTime = Time_();
  if (!paused && _pauseTime) offsetTime += Time_() - *std::exchange(_pauseTime, std::nullopt);
}

// Each callback is guarded, so that one that throws neither holds up other timers nor fires again.
void DOTimer::FixedUpdate1() {
  if (owner.IsDead()) {
    isDestory = true;
    return destory();
  }
  if (!isTimer || _pauseTime) return;

  now = Time_() - timeStart - offsetTime;
  const int start = starts;
  const float progress = timeTarget > 0 ? Clamp01(static_cast<float>(now / timeTarget)) : 1;
  Guarded([&] { updateEvent.Invoke(progress); });
  if (isTimer && StopUpdateAction) Guarded([&] { updateTimeEvent.Invoke(*this, progress); });
  if (!isTimer || now <= timeTarget) return;

  Guarded([&] { onCompleted.Invoke(*this); });
  Guarded([&] { onCompletedd.Invoke(); });
  if (!isTimer || starts != start) return;
  if (isRepeate) {
    reStartTimer();
  } else {
    destory();
  }
}
