/*
 * Moves a content node by drag, wheel, fling or glide. The pointer and wheel handlers set a
 * position or a goal, and OnFrame measures the speed of a drag and carries the motion on once it
 * ends. A goal takes precedence over a velocity, and a drag over both. The offset is not stored
 * apart: it is read from the content's anchored position, which Place writes.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Clock.h"
#include "engine/view/Attributes.h"

namespace engine {
namespace {

// Rates are the share, as a natural logarithm, lost each second.
constexpr float FlingDecay = 3;
constexpr float GlideRate = 14;
constexpr float SlowestFling = 20;
constexpr float ResistanceBeyondEnds = 0.35f;
constexpr float UnitsPerNotch = 180;

}  // namespace

void ScrollView::Read(const Attributes& attributes) {
  axis_ = attributes.GetBool("horizontal", false) ? 0 : 1;
  isLocked_ = attributes.GetBool("locked", false);

  content_ = OwnNode().ChildCount() == 1 ? OwnNode().Child(0) : nullptr;
  if (!content_) attributes.Reject("its children", "exactly one, the content");
  // Measured before the anchors change. Along the axis both anchors then meet, so the size delta
  // is the whole length.
  const float length = LengthOf(*content_);
  content_->SetAnchors({0, IsHorizontal() ? 0 : 1}, {IsHorizontal() ? 0 : 1, 1});
  content_->SetPivot(IsHorizontal() ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
  content_->SetSizeDelta(IsHorizontal() ? Vec2(length, 0) : Vec2(0, length));
}

float ScrollView::Offset() const {
  return IsHorizontal() ? -content_->AnchoredPosition().x : content_->AnchoredPosition().y;
}

float ScrollView::MaxOffset() const { return std::max(0.f, LengthOf(*content_) - LengthOf(OwnNode())); }

void ScrollView::Place(float offset) {
  content_->SetAnchoredPosition(IsHorizontal() ? Vec2(-offset, 0) : Vec2(0, offset));
}

void ScrollView::SetOffset(float offset) {
  isMovedByPlayer_ = false;
  Halt(offset);
}

void ScrollView::Halt(float offset) {
  velocity_ = 0;
  goal_.reset();
  Place(offset);
}

void ScrollView::GlideTo(float offset) {
  isMovedByPlayer_ = false;
  Glide(offset);
}

void ScrollView::Glide(float offset) {
  velocity_ = 0;
  goal_ = offset;
}

void ScrollView::Shift(float by) {
  Place(Offset() + by);
  // Moving the last offset along keeps a running drag from taking this jump for speed.
  lastOffset_ += by;
  if (goal_) *goal_ += by;
}

void ScrollView::SetLocked(bool locked) {
  isLocked_ = locked;
  if (locked) OnDisabled();
}

void ScrollView::OnDisabled() {
  isDragging_ = false;
  // A glide that is cut short lands on its goal at once.
  Halt(goal_.value_or(Offset()));
}

void ScrollView::OnDragBegin(const PointerEvent&) {
  isDragging_ = !isLocked_;
  lastOffset_ = Offset();
  Halt(lastOffset_);
  isMovedByPlayer_ = isMovedByPlayer_ || isDragging_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!isDragging_) return;
  const Vec2 moved = OwnNode().ToCanvas().Inverse().Direction(event.delta);
  const float step = IsHorizontal() ? -moved.x : moved.y;
  // Only a step further out is damped: at 10 before the start, a step of -20 moves -7, while a
  // step back moves in full.
  Place(Offset() + (step * Overshoot() > 0 ? step * ResistanceBeyondEnds : step));
}

void ScrollView::OnWheel(float notches) {
  // Counting from a pending goal lets quick notches add up: two of -1 from 0 aim at 360, if there
  // is that much room.
  Glide(std::clamp(goal_.value_or(Offset()) - notches * UnitsPerNotch, 0.f, MaxOffset()));
  isMovedByPlayer_ = true;
}

void ScrollView::OnFrame() {
  const float seconds = Clock::UnscaledDelta();
  if (seconds <= 0) return;
  if (isDragging_) {
    velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, 0.5f);
    lastOffset_ = Offset();
    return;
  }

  if (!goal_ && Overshoot() != 0) Glide(Offset() - Overshoot());
  if (goal_) {
    const float goal = std::clamp(*goal_, 0.f, MaxOffset());
    // The share of the distance left is exp(-14 * seconds), so the pace does not depend on the
    // frame rate; a 60th of a second leaves about 79%.
    Place(Lerp(goal, Offset(), std::exp(-GlideRate * seconds)));
    if (std::abs(Offset() - goal) < 0.5f) Halt(goal);
  } else if (velocity_ != 0) {
    Place(Offset() + velocity_ * seconds);
    velocity_ = std::abs(velocity_) < SlowestFling ? 0 : velocity_ * std::exp(-FlingDecay * seconds);
  }
}

}  // namespace engine
