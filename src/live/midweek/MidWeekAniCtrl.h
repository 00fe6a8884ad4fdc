#pragma once

#include "core/DOTimer.h"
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
    co_await DOTimer::WaitFor(this, "waitplayani", PauseSeconds);
    ShowEffect->SetRendered(true);
    co_await RunToStopMark();
  }

  // Runs once, at the next stop mark.
  Action ThisAniOver;

 private:
  Task<> RunToStopMark() {
    const TaskSource<> stopped;
    ThisAniOver = [stopped] { stopped.SetResult(); };
    Ani->SetSpeed(1);
    co_await stopped.GetTask();
  }

  void OnBound() override { Ani->OnEvent("StopAni", this, &MidWeekAniCtrl::StopAni); }
  void StopAni() {
    Ani->SetSpeed(0);
    if (Action over = std::exchange(ThisAniOver, nullptr)) over();
  }

  WIDGET_AT(Animator, Ani, ".");
  WIDGET(Node, ShowEffect);
};
