#pragma once

#include <vector>

#include "engine/gfx/Graphic.h"

namespace engine {

// A graphic with all that it inherits from the nodes above it. Good until the tree changes.
struct PlacedGraphic {
  Graphic* graphic;
  Transform toCanvas;
  Rect rect;
  // On the canvas.
  Rect clip;
  float alpha;
  int order;
  bool takesTaps;

  // The part of the canvas that it covers, after clipping.
  Rect VisibleBounds() const { return toCanvas.Bounds(rect).Intersection(clip); }
  bool Contains(Vec2 canvasPoint) const;
};

// A control answers taps once it is drawn: not while it fades in, nor as it fades away.
inline constexpr float FaintestAnswering = 0.5f;

// The one order that drawing and hit-testing share: by sorting order, then by place in the tree.
namespace DrawOrder {

// The running graphics on the visible layer, back to front.
std::vector<PlacedGraphic> Collect();
// The frontmost graphic that takes a tap at this point; empty when there is none.
Ref<Graphic> HitTest(Vec2 canvasPoint);
// The group alpha that the node's graphics are drawn with, all the nodes above it included.
float AlphaOf(const Node& node);
// Replaces the list's content with the scene as it stands.
void Draw(DrawList& list);

}  // namespace DrawOrder
}  // namespace engine
