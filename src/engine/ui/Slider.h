#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

// Shows a value from 0 to 1 by the width of its child "Fill". Unless it is interactable, a progress bar.
class Slider final : public PointerHandler {
 public:
  float Value() const { return value_; }
  void SetValue(float value);

  // value="0.4"  interactable="true"
  void Read(const Attributes& attributes) override;

  Signal<float> Changed;

 private:
  void OnCloned(const CloneMap& map) override { map.Remap(fill_); }
  void OnLayout() override;
  bool TakesPresses() const override { return isInteractable_; }
  bool TakesDrags() const override { return isInteractable_; }
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { OnPress(event); }

  Ref<Node> fill_;
  float value_ = 0;
  bool isInteractable_ = false;
};

}  // namespace engine
