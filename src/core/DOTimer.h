#pragma once

#include "core/GameEventManager.h"

// A labelled timer, advanced by the fixed step. It stops with its owner, and its handle tests false as soon
// as it has been removed. Labels are not unique.
class DOTimer : public Component {
 public:
  using Progress = std::function<void(float)>;

  struct Options {
    // Seconds that count as already gone.
    float offset = 0;
    Progress update;
    bool isIgnoreTimeScale = false;
    bool isRepeate = false;
    bool isDestory = true;
  };

  static Ref<DOTimer> createTimer(Ref<const Object> owner, std::string name);
  // On the game clock.
  static Ref<DOTimer> Delay(Ref<const Object> owner, std::string name, float seconds, Action done);
  // The same, with the progress from 0 to 1 at every step.
  static Ref<DOTimer> Drive(Ref<const Object> owner, std::string name, float seconds, Progress update,
                            Action done = {});
  // On the real clock, from a whole second, running on in the background; `tick` gets the seconds left.
  static Ref<DOTimer> CountDown(Ref<const Object> owner, std::string name, double seconds,
                                std::function<void(double)> tick, Action done);
  // Harmless for a timer that has gone.
  static void Cancel(const Ref<DOTimer>& timer);
  // A wait on a timer of that label, so that it can be found and stopped by name.
  static Task<> WaitFor(Ref<const Object> owner, std::string name, float seconds);

  void startTiming(double time, Action done, Options options);
  void startTimingReturnTimer(double time, const std::function<void(DOTimer&)>& done, Options options);
  void reStartTimer();
  void changeTargetTime(double seconds) { timeTarget += seconds; }
  // Keeps it running in the background.
  void SetJudgePauseState() { isJudgePauseState = false; }
  void destory();

  bool IsTimer() const { return isTimer; }
  double GetLeftTime() const { return std::clamp(timeTarget - now, 0.0, timeTarget); }

  // For further listeners, such as a second screen that shows a running count-down.
  GameEvent<DOTimer&, float> updateTimeEvent;
  GameEvent<DOTimer&> onCompleted;
  double timeTarget = 0;

 private:
  void OnPause(bool paused) override;
  void FixedUpdate1();
  double Time_() const { return options.isIgnoreTimeScale ? Clock::Real() : Clock::Game(); }

  Ref<const Object> owner;
  Action onCompletedd;
  Options options;
  double timeStart = 0;
  double now = 0;
  std::optional<double> _pauseTime;
  bool isTimer = false;
  bool isJudgePauseState = true;
};
