#pragma once

#include "core/Prelude.h"

// Plays the growing illustration, whose clip has a stop mark just after each of its poses.
class MidWeekAniCtrl : public Script {
 public:
  // Stands still at that point of the clip.
  void Freeze(std::string_view clip, float normalisedTime) {
    Ani->Play(clip, normalisedTime);
    Ani->SetSpeed(0);
    ShowEffect->SetRendered(false);
  }

  // Moves on to the next pose, with its sparks.
  Task<> Grow() {
    constexpr float PauseSeconds = 0.1f;
    co_await RunToStopMark();
    co_await WaitSeconds(PauseSeconds);
    ShowEffect->SetRendered(true);
    co_await RunToStopMark();
  }

 private:
  Wait RunToStopMark() {
    Ani->SetSpeed(1);
    return WaitUntil([this] { return Ani->Speed() == 0; });
  }

  void OnBound() override { Ani->OnEvent("StopAni", this, &MidWeekAniCtrl::StopAni); }
  void StopAni() { Ani->SetSpeed(0); }

  WIDGET_AT(Animator, Ani, ".");
  WIDGET(Node, ShowEffect);
};
