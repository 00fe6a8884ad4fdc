#pragma once

#include "core/Prelude.h"

// The disc and rim lights of the kit's SpinWheel. Slots run clockwise from the pointer.
class Wheel : public Script {
 public:
  int SlotCount() const { return static_cast<int>(ItemList.size()); }
  void ShowSlot(int index, const std::string& picture, float scale, const std::string& label);

  // Stops the disc where it is, and restarts the lights at that speed.
  void Reset(float lightSpeed);
  void SetLightSpeed(float speed) { LightAnimator->SetSpeed(speed); }
  void SpinEndlessly(float degreesPerSecond);
  // Clockwise, through about so many whole turns, until the slot is under the pointer.
  Wait TurnTo(int index, int turns, float seconds, Ease ease);
  float DegreesTo(int index, int turns) const { return turns * 360.f - 360.f / SlotCount() * index; }
  void ShowLanding() { OverLightEffect->SetActive(true); }

 private:
  WIDGET(Node, RoundTransform);
  WIDGETS(Node, ItemList);
  WIDGET(Animator, LightAnimator);
  WIDGET(Node, OverLightEffect);
};
