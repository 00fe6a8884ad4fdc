#include "engine/gfx/DrawOrder.h"

#include "engine/base/Error.h"
#include "engine/gfx/Clip.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr Rect Canvas{{-CanvasSize.x / 2, -CanvasSize.y / 2}, {CanvasSize.x / 2, CanvasSize.y / 2}};

// What a node hands down to its children.
struct Inherited {
  Transform toCanvas;
  Rect rect = Canvas;
  Rect clip = Canvas;
  float alpha = 1;
  int order = 0;
  bool blocksTaps = true;
  bool hasHitTest = true;
};

Inherited Descend(const Node& node, const Inherited& parent) {
  Inherited own = parent;
  own.toCanvas = parent.toCanvas * node.ToParentIn(parent.rect);
  own.rect = node.LocalRectIn(parent.rect);
  own.alpha *= node.ShownAlpha();
  own.blocksTaps &= node.BlocksTaps();
  if (const auto& sorting = node.Sorting()) {
    own.order = sorting->order + (sorting->isRelative ? parent.order : 0);
    own.hasHitTest = node.HasHitTest();
    if (!sorting->isRelative) own.clip = Canvas;
  }
  return own;
}

void Walk(const Node& node, Inherited state, std::vector<PlacedGraphic>& placed) {
  const Rect outerClip = state.clip;
  for (const auto& component : node.OwnedComponents()) {
    if (!component->IsRunning()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      const bool takesTaps = graphic->TakesTaps() && state.blocksTaps && state.hasHitTest;
      placed.push_back({graphic, state.toCanvas, state.rect, outerClip, state.alpha, state.order, takesTaps});
    } else if (dynamic_cast<const Clip*>(component.get())) {
      state.clip = outerClip.Intersection(state.toCanvas.Bounds(state.rect));
    }
  }
  for (const auto& child : node.OwnedChildren()) {
    if (child->IsActive() && child->IsRendered()) Walk(*child, Descend(*child, state), placed);
  }
}

}  // namespace

bool PlacedGraphic::Contains(Vec2 canvasPoint) const {
  return toCanvas.Determinant() != 0 && clip.Contains(canvasPoint) &&
         rect.Contains(toCanvas.Inverse()(canvasPoint));
}

std::vector<PlacedGraphic> DrawOrder::Collect() {
  std::vector<PlacedGraphic> placed;
  Walk(*Scene::Instance().Root(), {}, placed);
  if (!std::ranges::is_sorted(placed, {}, &PlacedGraphic::order)) {
    std::ranges::stable_sort(placed, {}, &PlacedGraphic::order);
  }
  return placed;
}

Ref<Graphic> DrawOrder::HitTest(Vec2 canvasPoint) {
  const std::vector<PlacedGraphic> placed = Collect();
  const auto hit = std::find_if(placed.rbegin(), placed.rend(), [&](const PlacedGraphic& candidate) {
    return candidate.takesTaps && candidate.Contains(canvasPoint);
  });
  return hit == placed.rend() ? nullptr : hit->graphic;
}

void DrawOrder::Draw(DrawList& list) {
  list.Clear();
  for (const PlacedGraphic& placed : Collect()) {
    if (placed.alpha == 0) continue;
    list.Enter(placed.toCanvas, placed.alpha, placed.clip);
    Guarded([&] { placed.graphic->Draw(list, placed.rect); });
  }
}

}  // namespace engine
