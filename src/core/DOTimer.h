#pragma once

#include "core/GameEventManager.h"

// A labelled timer, advanced by the fixed step. It stops with its owner, and its handle tests false as soon
// as it has been removed. Labels are not unique.
class DOTimer : public Component {
 public:
  using Progress = std::function<void(float)>;
  using TimeProgress = std::function<void(DOTimer&, float)>;

  struct Options {
    // Seconds that count as already gone.
    float offset = 0;
    Progress update;
    // Added to the earlier ones; the start is then taken from a whole second.
    TimeProgress updatatime;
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
  // A wait on a timer of that label, so that it can be found, and stopped, by name. A stopped timer leaves
  // the routine waiting until its owner stops it.
  static Task<> WaitFor(Ref<const Object> owner, std::string name, float seconds);

  void startTiming(double time, Action done, Options options);
  void startTimingReturnTimer(double time, const std::function<void(DOTimer&)>& done, Options options);
  void reStartTimer();
  void changeTargetTime(double seconds) { timeTarget += seconds; }
  // For a second listener of a running timer, such as another screen showing the same count-down; both stop
  // with `receiver`.
  void SetAction(const Object* receiver, const std::function<void(DOTimer&)>& over,
                 const TimeProgress& updateAction);
  // Keeps it running in the background.
  void SetJudgePauseState() { isJudgePauseState = false; }
  void destory();

  bool IsTimer() const { return isTimer; }
  double GetLeftTime() const { return std::clamp(timeTarget - now, 0.0, timeTarget); }

  GameEvent<float> updateEvent;
  GameEvent<DOTimer&, float> updateTimeEvent;
  GameEvent<DOTimer&> onCompleted;
  GameEvent<> onCompletedd;
  double timeTarget = 0;
  // updateTimeEvent is raised only while this is set; every start sets it.
  bool StopUpdateAction = true;

 private:
  void OnPause(bool paused) override;
  void FixedUpdate1();
  double Time_() const { return isIgnoreTimeScale ? Clock::Real() : Clock::Game(); }

  Ref<const Object> owner;
  double timeStart = 0;
  // The time spent in the background, which does not count.
  double offsetTime = 0;
  double now = 0;
  std::optional<double> _pauseTime;
  // Counts the starts, so that a completion listener that starts the timer again is noticed.
  int starts = 0;
  bool isTimer = false;
  bool isEnd = false;
  bool isDestory = true;
  bool isIgnoreTimeScale = false;
  bool isRepeate = false;
  bool isJudgePauseState = true;
};
