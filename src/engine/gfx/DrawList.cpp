/*
 * Turns shapes given in local space into draw commands, leaving out those that could not show.
 * Enter sets the map, group alpha and clip, ClipTo may narrow that clip, and each Add call then
 * records the settings current at that moment. Commands keep their order of arrival.
 */
#include "engine/gfx/DrawList.h"

namespace engine {
namespace {

// Half a step of an 8-bit channel, about 0.002; anything fainter rounds to 0.
constexpr float FaintestAlpha = 0.5f / 255;

// One sum tests all four edges, since an infinity or NaN in any of them carries through.
bool IsFinite(const Rect& rect) { return std::isfinite(rect.min.x + rect.min.y + rect.max.x + rect.max.y); }

}  // namespace

void DrawList::Enter(const Transform& toCanvas, float alpha, const Rect& canvasClip) {
  toCanvas_ = toCanvas;
  alpha_ = alpha;
  outerClip_ = clip_ = canvasClip;
}

void DrawList::ClipTo(const Rect& rect) { clip_ = outerClip_.Intersection(toCanvas_.Bounds(rect)); }

void DrawList::AddQuad(const Paint& paint, const Rect& rect, const Rect& part) {
  if (!part.IsEmpty()) Add({paint, toCanvas_, rect, part}, rect);
}

void DrawList::AddQuad(const Paint& paint, const Rect& rect, const Transform& placement) {
  Add({paint, toCanvas_ * placement, rect}, rect);
}

void DrawList::AddTriangles(const Paint& paint, Vec2 spriteSize, std::vector<Vertex> vertices) {
  // Drops an incomplete last triangle: 8 vertices become 6.
  vertices.resize(vertices.size() / 3 * 3);
  if (vertices.empty()) return;
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    // One bad position discards the whole mesh.
    if (!std::isfinite(vertex.position.x + vertex.position.y)) return;
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  const Rect whole{Vec2(0), glm::max(spriteSize, Vec2(1))};
  Add({.paint = paint, .toCanvas = toCanvas_, .rect = whole, .vertices = std::move(vertices)}, bounds);
}

void DrawList::Add(DrawCommand command, const Rect& bounds) {
  command.paint.color.a *= alpha_;
  // Paint alpha 0.5 under group alpha 0.003 gives 0.0015, which is too faint to keep.
  if (command.paint.color.a < FaintestAlpha || bounds.IsEmpty() || command.toCanvas.Determinant() == 0)
    return;
  const Rect onCanvas = command.toCanvas.Bounds(bounds);
  // Finiteness is tested first, because the comparisons in IsEmpty are false for NaN and would let
  // it pass.
  if (!IsFinite(onCanvas) || onCanvas.Intersection(clip_).IsEmpty()) return;
  command.clip = clip_;
  commands_.push_back(std::move(command));
}

}  // namespace engine
