#include "engine/ui/Button.h"

#include "engine/view/Attributes.h"

namespace engine {

void Button::Click() {
  if (!IsRunning() || !isInteractable_) return;
  OnClicked();
  Clicked.Invoke();
}

void Button::OnPress(const PointerEvent&) {
  constexpr float SunkScale = 0.94f;
  if (sinks_ && isInteractable_) OwnNode().GetPose().press = SunkScale;
}

void Button::Read(const Attributes& attributes) {
  sinks_ = attributes.GetBool("sinks", true);
  isInteractable_ = attributes.GetBool("interactable", true);
}

void Toggle::SetOn(bool on) {
  OwnNode().Find("Checkmark")->SetActive(on);
  if (std::exchange(isOn_, on) != on) Changed.Invoke(on);
}

void Toggle::Read(const Attributes& attributes) {
  Button::Read(attributes);
  SetOn(attributes.GetBool("on", false));
}

}  // namespace engine
