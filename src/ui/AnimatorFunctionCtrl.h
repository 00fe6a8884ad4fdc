#pragma once

#include "core/Prelude.h"

class DailyChanllengeModule;

// Receives the events of a view's clips and hands them to the screens, which may not have their view yet.
class AnimatorFunctionCtrl : public Script {
 public:
  // Gives a view one when a clip of its root raises one of these events.
  static void AddTo(const Ref<Node>& view);

  void Moveani();
  void SettlemengPause();
  void PlayShopPackAni();
  void GameStartOver();
  void PlayDcStarSound();

 private:
  void OnBound() override;

  Ref<DailyChanllengeModule> Module;
};
