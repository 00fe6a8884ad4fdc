#include "core/DOTimer.h"

Ref<DOTimer> DOTimer::createTimer(Ref<const Object> owner, std::string name) {
  const Ref<DOTimer> timer = Node::Create(std::move(name))->Add<DOTimer>();
  timer->owner = std::move(owner);
  GameEventManager::TimeUpdata.AddListener(timer.Get(), &DOTimer::FixedUpdate1);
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
  timer->startTiming(seconds, std::move(done), {.isIgnoreTimeScale = true});
  timer->timeStart = std::trunc(timer->timeStart);
  timer->SetJudgePauseState();
  timer->updateTimeEvent.AddListener(timer.Get(), [tick](DOTimer& self, float) { tick(self.GetLeftTime()); });
  return timer;
}

void DOTimer::Cancel(const Ref<DOTimer>& timer) {
  if (timer) timer->destory();
}

Task<> DOTimer::WaitFor(Ref<const Object> owner, std::string name, float seconds) {
  const Ref<DOTimer> timer = Delay(std::move(owner), std::move(name), seconds, {});
  co_await WaitUntil([timer] { return !timer; });
}

void DOTimer::startTiming(double time, Action done, Options newOptions) {
  timeTarget = std::max(time, 0.0);
  onCompleted.RemoveAllListeners();
  onCompletedd = std::move(done);
  options = std::move(newOptions);
  reStartTimer();
  timeStart -= options.offset;
}

void DOTimer::startTimingReturnTimer(double time, const std::function<void(DOTimer&)>& done,
                                     Options newOptions) {
  startTiming(time, nullptr, std::move(newOptions));
  if (done) onCompleted.AddListener(this, done);
}

void DOTimer::reStartTimer() {
  timeStart = Time_();
  now = 0;
  _pauseTime.reset();
  isTimer = true;
}

void DOTimer::destory() {
  isTimer = false;
  _pauseTime.reset();
  if (!options.isDestory) return;
  OwnNode().SetActive(false);
  OwnNode().Destroy();
  Expire();
}

void DOTimer::OnPause(bool paused) {
  if (!isJudgePauseState) return;
  if (paused && isTimer) _pauseTime = Time_();
  if (!paused && _pauseTime) timeStart += Time_() - *std::exchange(_pauseTime, std::nullopt);
}

// Each callback is guarded, so that one that throws neither holds up other timers nor fires again.
void DOTimer::FixedUpdate1() {
  if (owner.IsDead()) {
    options.isDestory = true;
    return destory();
  }
  if (!isTimer || _pauseTime) return;

  now = Time_() - timeStart;
  const double started = timeStart;
  const float progress = timeTarget > 0 ? Clamp01(static_cast<float>(now / timeTarget)) : 1;
  if (options.update) Guarded([&] { Progress(options.update)(progress); });
  if (isTimer) Guarded([&] { updateTimeEvent.Invoke(*this, progress); });
  if (!isTimer || now <= timeTarget) return;

  Guarded([&] { onCompleted.Invoke(*this); });
  if (onCompletedd) Guarded(Action(onCompletedd));
  if (!isTimer || timeStart != started) return;
  if (options.isRepeate) {
    reStartTimer();
  } else {
    destory();
  }
}
