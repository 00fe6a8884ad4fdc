#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"

namespace engine {

// Slides its one child, the content, along one axis.
class ScrollView : public PointerHandler {
 public:
  Ref<Node> Content() const { return content_; }
  bool IsHorizontal() const { return axis_ == 0; }

  // How far the content has moved from its start, and how far it can.
  float Offset() const;
  float MaxOffset() const;
  // Stops any movement.
  void SetOffset(float offset);
  void GlideTo(float offset);
  bool IsDragging() const { return isDragging_; }
  // Whether the player moved it last, by a drag or the wheel, rather than code.
  bool IsMovedByPlayer() const { return isMovedByPlayer_; }

  // The player cannot move a locked view; code can.
  bool IsLocked() const { return isLocked_; }
  void SetLocked(bool locked);

  // horizontal="true"  locked="true"
  void Read(const Attributes& attributes) override;

 protected:
  // The extent of a node along the axis.
  float LengthOf(const Node& node) const { return node.Size()[axis_]; }
  // Moves the content without disturbing a drag, a fling or a glide.
  void Shift(float by);
  bool IsGliding() const { return goal_.has_value(); }

  void OnCloned(const CloneMap& map) override { map.Remap(content_); }
  void OnDisabled() override;
  void OnFrame() override;
  void OnWheel(float notches) override;

 private:
  bool TakesDrags() const override { return !isLocked_; }
  void OnDragBegin(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { isDragging_ = false; }

  void Place(float offset);
  // As SetOffset and GlideTo, but a wheel's glide or a drag's spring back that ends stays the player's.
  void Halt(float offset);
  void Glide(float offset);
  float Overshoot() const { return Offset() - std::clamp(Offset(), 0.f, MaxOffset()); }

  Ref<Node> content_;
  int axis_ = 1;
  float velocity_ = 0;
  float lastOffset_ = 0;
  std::optional<float> goal_;
  bool isDragging_ = false;
  bool isMovedByPlayer_ = false;
  bool isLocked_ = false;
};

}  // namespace engine
