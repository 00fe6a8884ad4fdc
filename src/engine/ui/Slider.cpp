/*
 * Keeps a value within 0 to 1, draws it as the width of a fill and sets it from the pointer's
 * place across the node.
 */
#include "engine/ui/Slider.h"

#include "engine/view/Attributes.h"

namespace engine {

void Slider::SetValue(float value) {
  // A press on a node of no width can divide 0 by 0, so NaN counts as 0.
  value = std::isnan(value) ? 0 : Clamp01(value);
  if (std::exchange(value_, value) != value) Changed.Invoke(value);
}

void Slider::Read(const Attributes& attributes) {
  fill_ = OwnNode().Find("Fill");
  value_ = Clamp01(attributes.GetFloat("value", 0));
  isInteractable_ = attributes.GetBool("interactable", false);
}

// The fill is never narrower than it is high, which keeps its rounded ends whole.
void Slider::OnLayout() {
  const Vec2 track = fill_->Parent()->Size();
  fill_->SetAnchors({0, 0}, {0, 1});
  fill_->SetPivot({0, 0.5f});
  // On a track of 200 by 20, a value of 0.05 would give 10, so the fill is 20 wide.
  fill_->SetSizeDelta({std::max(track.x * value_, track.y), 0});
  fill_->SetRendered(value_ > 0);
}

void Slider::OnPress(const PointerEvent& event) {
  const Rect rect = OwnNode().LocalRect();
  SetValue((OwnNode().FromCanvas(event.position).x - rect.min.x) / rect.Size().x);
}

}  // namespace engine
