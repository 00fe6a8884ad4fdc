#include "core/AsyncHelp.h"

#include "core/SceneSingleton.h"
#include "data/net/NetworkTime.h"

Task<int64_t> AsyncHelp::GetTimestamp() { return NetworkTime::GetTimestamp(); }

Task<> AsyncHelp::PlayAnim(Ref<Animator> animator, std::string stateName, bool reset) {
  if (reset || animator->State() != stateName) animator->Play(stateName);
  const float length = co_await AnimUtil::GetStateLength(animator);
  co_await Delay(animator->Speed() > 0 ? length / animator->Speed() : 0);
}

Task<float> AnimUtil::GetStateLength(Ref<Animator> animator) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_return animator->Length();
}

CoroutineDriver& CoroutineDriver::Instance() {
  return SceneSingleton<CoroutineDriver>("CoroutineDriver", Lifetime::Scene);
}
