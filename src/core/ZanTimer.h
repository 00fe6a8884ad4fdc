#pragma once

#include "core/Prelude.h"

class ZanTimerManager;

// A timer on the real clock, tested once a frame. It stops with its owner.
class ZanTimer : public Object {
 public:
  static Ref<ZanTimer> RegisterOnceTime(Ref<const Object> owner, float duration, Action onComplete);
  static Ref<ZanTimer> RepeaterTime(Ref<const Object> owner, float duration, Action onComplete);
  // `onUpdate` gets the share of the duration that has gone.
  static Ref<ZanTimer> RegisterIntervalTimer(Ref<const Object> owner, float duration, float intervalTime,
                                             std::function<void(float)> onUpdate, Action onComplete);
  // The manager of this scene, made on first use.
  static ZanTimerManager& InitZanTimerManager();

  bool IsDone() const { return isDone; }
  void Cancel() { isDone = true; }
  // Also after its end, as long as a handle to it is kept.
  void Restart();

 private:
  friend class ZanTimerManager;

  void Update();

  Ref<const Object> owner;
  Action onComplete;
  std::function<void(float)> onUpdate;
  float duration = 0;
  float intervalTime = 0;
  double finalCompareTime = 0;
  double intervalCompareTime = 0;
  bool repeats = false;
  bool isDone = false;
  // In the manager's lists.
  bool isRegistered = false;
};
