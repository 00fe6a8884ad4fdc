#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

class Button : public PointerHandler {
 public:
  // In place of all earlier listeners, so that reopening a screen never binds twice.
  template <class Receiver, class Callback>
  void OnClick(Receiver* receiver, Callback callback) {
    Clicked.RemoveAllListeners();
    Clicked.AddListener(receiver, callback);
  }
  // As if tapped: nothing happens while it is hidden or not interactable.
  void Click();

  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool interactable) { isInteractable_ = interactable; }

  // sinks="false"  interactable="false"
  void Read(const Attributes& attributes) override;

  Signal<> Clicked;

 protected:
  virtual void OnClicked() {}

 private:
  bool TakesPresses() const override { return true; }
  void OnPress(const PointerEvent&) override;
  void OnRelease(const PointerEvent&) override { OwnNode().GetPose().press = 1; }
  void OnTap(const PointerEvent&) override { Click(); }

  bool isInteractable_ = true;
  bool sinks_ = true;
};

// A button that flips, and shows its child "Checkmark" while it is on.
class Toggle final : public Button {
 public:
  bool IsOn() const { return isOn_; }
  void SetOn(bool on);

  // As Button, and: on="true"
  void Read(const Attributes& attributes) override;

  Signal<bool> Changed;

 private:
  void OnClicked() override { SetOn(!isOn_); }

  bool isOn_ = false;
};

}  // namespace engine
