/*
 * Flattens the scene tree into graphics with their final map, clip, alpha and order, for drawing
 * and for finding what a tap hits. Walk goes down from the root, and Descend works out each
 * child's state from its parent's. Collect then sorts by order, while HitTest picks the winner
 * during the walk by the same rule, so a tap reaches the topmost graphic that accepts it. Both
 * must keep agreeing on ties.
 */
#include "engine/gfx/DrawOrder.h"

#include <unordered_map>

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
  // Starting from a copy lets order, clip and hit testing pass down unchanged when the node has no
  // sorting.
  Inherited own = parent;
  own.toCanvas = parent.toCanvas * node.ToParentIn(parent.rect);
  own.rect = node.LocalRectIn(parent.rect);
  own.alpha *= node.ShownAlpha();
  // Once an ancestor lets taps through, no descendant can block them again.
  own.blocksTaps &= node.BlocksTaps();
  if (const auto& sorting = node.Sorting()) {
    // Under a parent of order 5, a relative 2 gives 7 and an absolute 2 gives 2. Only the absolute
    // one drops the inherited clip.
    own.order = sorting->order + (sorting->isRelative ? parent.order : 0);
    // Replaces the inherited value, so the nearest sorted node decides for its subtree.
    own.hasHitTest = node.HasHitTest();
    if (!sorting->isRelative) own.clip = Canvas;
  }
  return own;
}

enum class Role { Other, Graphic, Clip };

// Remembered by type, as a failing dynamic_cast costs more than all the rest of a node's visit.
Role RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  // The casts run only when a type is first met; later components of that exact type use the
  // stored role.
  const auto [known, isNew] = roles.try_emplace(&typeid(component), Role::Other);
  if (isNew && dynamic_cast<const Graphic*>(&component)) known->second = Role::Graphic;
  if (isNew && dynamic_cast<const Clip*>(&component)) known->second = Role::Clip;
  return known->second;
}

// Visits the graphics in the order of the tree.
template <class Visit>
void Walk(const Node& node, Inherited state, const Visit& visit) {
  // The node's own graphics keep this clip wherever its Clip stands among the components; the
  // narrowed one reaches only the children.
  const Rect outerClip = state.clip;
  for (const auto& component : node.OwnedComponents()) {
    if (!component->IsRunning()) continue;
    const Role role = RoleOf(*component);
    if (role == Role::Graphic) {
      auto* graphic = static_cast<Graphic*>(component.get());
      const bool takesTaps = graphic->TakesTaps() && state.blocksTaps && state.hasHitTest;
      visit(
          PlacedGraphic{graphic, state.toCanvas, state.rect, outerClip, state.alpha, state.order, takesTaps});
    } else if (role == Role::Clip) {
      state.clip = outerClip.Intersection(state.toCanvas.Bounds(state.rect));
    }
  }
  for (const auto& child : node.OwnedChildren()) {
    if (child->IsActive() && child->IsRendered()) Walk(*child, Descend(*child, state), visit);
  }
}

}  // namespace

bool PlacedGraphic::Contains(Vec2 canvasPoint) const {
  // A collapsed map must be ruled out first: its inverse sends every point to (0, 0), which the
  // rectangle may contain. The clip is tested on the canvas, the rectangle in local space.
  return toCanvas.Determinant() != 0 && clip.Contains(canvasPoint) &&
         rect.Contains(toCanvas.Inverse()(canvasPoint));
}

std::vector<PlacedGraphic> DrawOrder::Collect() {
  std::vector<PlacedGraphic> placed;
  // The root starts from the default state, so its own transform, alpha and sorting are not
  // applied.
  Walk(*Scene::Instance().Root(), {}, [&](const PlacedGraphic& graphic) { placed.push_back(graphic); });
  if (!std::ranges::is_sorted(placed, {}, &PlacedGraphic::order)) {
    // Stable, so graphics of equal order stay in tree order, with later ones on top.
    std::ranges::stable_sort(placed, {}, &PlacedGraphic::order);
  }
  return placed;
}

Ref<Graphic> DrawOrder::HitTest(Vec2 canvasPoint) {
  Graphic* hit = nullptr;
  int hitOrder = std::numeric_limits<int>::min();
  Walk(*Scene::Instance().Root(), {}, [&](const PlacedGraphic& candidate) {
    // An equal order replaces the earlier hit, as the later graphic is drawn above it. Among hits
    // of orders 0, 2, 2 and 1, the third wins.
    if (!candidate.takesTaps || candidate.order < hitOrder || !candidate.Contains(canvasPoint)) return;
    hit = candidate.graphic;
    hitOrder = candidate.order;
  });
  return hit;
}

float DrawOrder::AlphaOf(const Node& node) {
  float alpha = node.ShownAlpha();
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) alpha *= above->ShownAlpha();
  return alpha;
}

void DrawOrder::Draw(DrawList& list) {
  list.Clear();
  for (const PlacedGraphic& placed : Collect()) {
    if (placed.alpha == 0) continue;
    // Done anew for each graphic, which also undoes any ClipTo by the one before.
    list.Enter(placed.toCanvas, placed.alpha, placed.clip);
    Guarded([&] { placed.graphic->Draw(list, placed.rect); });
  }
}

}  // namespace engine
