#pragma once

#include "core/Prelude.h"

namespace AsyncHelp {

inline Wait Delay(float seconds) { return WaitSeconds(seconds); }
using engine::WaitUntil;
// Network time in seconds since 1970; 0 when there is no answer.
Task<int64_t> GetTimestamp();
// Plays a state and waits for as long as it takes at the animator's speed.
Task<> PlayAnim(Ref<Animator> animator, std::string stateName, bool reset);

}  // namespace AsyncHelp

namespace AnimUtil {

Task<float> GetStateLength(Ref<Animator> animator);

}  // namespace AnimUtil

// The host of routines that belong to no screen; they run on when the screen that started them closes.
class CoroutineDriver : public Component {
 public:
  static CoroutineDriver& Instance();

  AnyTask StartCoroutine(AnyTask routine) { return StartRoutine(std::move(routine)); }
  void StopAllCoroutines() { OwnNode().StopAllRoutines(); }
};
