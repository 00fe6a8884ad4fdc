#pragma once

#include "core/Prelude.h"

// The widgets of one event's progress bar at level end.
struct ScoreBar {
  Ref<Image> fill;
  Ref<Text> rate;
  Ref<Image> light;
  // Rides on the filled end.
  Ref<Image> endLight;

  void SetFill(float score, int target) const;
  void HideLights() const;
  // Lights the bar for half a second, in which `step` gets the progress from 0 to 1.
  Wait Run(const Object* owner, Ease ease, std::function<void(float)> step) const;
};
