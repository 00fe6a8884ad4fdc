#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

// On the canvas.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  // Since the last event.
  Vec2 delta{0};
};

// A press or a drag starts at the graphic under the pointer and goes to the nearest node at or above it
// that has a handler for it.
class PointerHandler : public Component {
 public:
  virtual bool TakesPresses() const { return false; }
  virtual bool TakesDrags() const { return false; }

  virtual void OnPress(const PointerEvent&) {}
  // Also when the press is given up for a drag.
  virtual void OnRelease(const PointerEvent&) {}
  virtual void OnTap(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

  // Who would get a tap at this point.
  static Ref<PointerHandler> PressTargetAt(Vec2 point);
};

// Turns pointer events into signals, for scripts. It takes only the kind that has listeners.
class PointerArea final : public PointerHandler {
 public:
  Signal<const PointerEvent&> Tapped, DragBegan, Dragged, DragEnded;

  bool TakesPresses() const override { return Tapped.ListenerCount() > 0; }
  bool TakesDrags() const override {
    return DragBegan.ListenerCount() + Dragged.ListenerCount() + DragEnded.ListenerCount() > 0;
  }
  void OnTap(const PointerEvent& event) override { Tapped.Invoke(event); }
  void OnDragBegin(const PointerEvent& event) override { DragBegan.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { Dragged.Invoke(event); }
  void OnDragEnd(const PointerEvent& event) override { DragEnded.Invoke(event); }
};

}  // namespace engine
