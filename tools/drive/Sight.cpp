/*
 * Judges the scene from the draw list and from hit tests. The list runs back to front, so whatever
 * comes later lies in front: Texts drops a label that a later solid image hides, and IsTarget
 * searches from the end for what a tap meets. Targets filters the active nodes by IsControl and
 * then by that quick test, which falls back on TapPoint when it cannot decide alone.
 */
#include "drive/Sight.h"

#include "engine/gfx/DrawOrder.h"

namespace drive::Sight {
namespace {

constexpr float FaintestVisible = 0.05f;
constexpr float FaintestOpaque = 0.9f;
// Where on a node a tap is tried, as shares of its size.
constexpr Vec2 Spots[] = {{0.5f, 0.5f}, {0.5f, 0.95f}, {0.5f, 0.05f}, {0.05f, 0.5f}, {0.95f, 0.5f}};
const Rect Canvas{-CanvasSize / 2.f, CanvasSize / 2.f};

std::vector<Ref<Node>> ChildrenInOrder(const Node& node) {
  // Only the content node of a recycling list takes its children from the list; any other node
  // gives its own.
  const Ref<RecycleList> list = node.Parent() ? node.Parent()->Get<RecycleList>() : nullptr;
  return list && list->Content() == &node ? list->ShownItems() : node.Children();
}

void CollectActive(const Node& top, std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& child : ChildrenInOrder(top)) {
    // An inactive node takes its whole subtree out with it.
    if (!child->IsActive()) continue;
    nodes.push_back(child);
    CollectActive(*child, nodes);
  }
}

float Opacity(const PlacedGraphic& placed) { return placed.alpha * placed.graphic->GetColor().a; }
Rect OnScreen(const PlacedGraphic& placed) { return placed.VisibleBounds().Intersection(Canvas); }

bool IsDrawn(const PlacedGraphic& placed) {
  return Opacity(placed) >= FaintestVisible && !OnScreen(placed).IsEmpty();
}

// A sprite may have holes, so only one that stops taps counts as solid.
bool Hides(const PlacedGraphic& front, const Rect& area) {
  // Both corners must lie in the same image; two images that cover half each hide nothing.
  return front.graphic->TakesTaps() && Opacity(front) >= FaintestOpaque &&
         dynamic_cast<const Image*>(front.graphic) && front.Contains(area.min) && front.Contains(area.max);
}

// A label need not be a child of its button: it may just lie on it.
bool LiesOnHit(const NodeRef& node, Vec2 point) {
  const Ref<Graphic> hit = DrawOrder::HitTest(point);
  // Turns true at the graphic that was hit, so only what is drawn after it counts. With no hit it
  // stays false.
  bool isPastHit = false;
  for (const PlacedGraphic& placed : DrawOrder::Collect()) {
    if (isPastHit && placed.graphic->GetNode() == node) return true;
    isPastHit |= hit == placed.graphic;
  }
  return false;
}

bool Reaches(const NodeRef& node, Vec2 point) {
  const NodeRef target = PointerHandler::PressTargetAt(point);
  if (!target) return false;
  // A node with a handler of its own must get the press itself or through something in it; the
  // looser tests below are for nodes without one.
  if (node->Get<PointerHandler>()) return IsWithin(target, node);
  return IsWithin(target, node) || IsWithin(node, target) || LiesOnHit(node, point);
}

// Settles most controls from one walk of the scene, where each real hit test would take another.
bool IsTarget(const Ref<Node>& control, const std::vector<PlacedGraphic>& scene) {
  const Rect area = control->CanvasRect().Intersection(Canvas);
  if (area.IsEmpty()) return false;
  for (const Vec2 spot : Spots) {
    // The frontmost graphic that takes taps at this spot.
    const auto hit = std::find_if(scene.rbegin(), scene.rend(), [&](const PlacedGraphic& placed) {
      return placed.takesTaps && placed.Contains(area.min + area.Size() * spot);
    });
    if (hit == scene.rend() || !IsWithin(hit->graphic, control)) continue;
    // The climb needs a handler on the way up to the control, which is why Targets asks IsControl
    // first.
    Ref<Node> handler = hit->graphic->GetNode();
    while (!handler->Get<PointerHandler>()) handler = handler->Parent();
    // When a nested handler comes first or the control is too faint, the full hit tests of
    // TapPoint decide.
    return (handler == control && DrawOrder::AlphaOf(*control) >= FaintestAnswering) || TapPoint(control);
  }
  return false;
}

}  // namespace

bool IsWithin(const NodeRef& node, const NodeRef& top) { return node == top || node->IsUnder(top); }

std::vector<Ref<Node>> ActiveNodes(const NodeRef& top) {
  std::vector<Ref<Node>> nodes;
  CollectActive(*top, nodes);
  return nodes;
}

std::vector<Ref<Text>> Texts() {
  const std::vector<PlacedGraphic> graphics = DrawOrder::Collect();
  std::vector<Ref<Text>> texts;
  for (auto placed = graphics.begin(); placed != graphics.end(); ++placed) {
    auto* text = dynamic_cast<Text*>(placed->graphic);
    if (!text || !IsDrawn(*placed) || Strings::Trim(text->PlainText()).empty()) continue;
    const auto hides = [area = OnScreen(*placed)](const PlacedGraphic& front) { return Hides(front, area); };
    // Starts after the label itself, as only later graphics lie in front.
    if (std::none_of(placed + 1, graphics.end(), hides)) texts.emplace_back(text);
  }
  return texts;
}

bool IsShown(const NodeRef& node) {
  return std::ranges::any_of(DrawOrder::Collect(), [&](const PlacedGraphic& placed) {
    return IsDrawn(placed) && IsWithin(placed.graphic, node);
  });
}

bool IsInFront(const NodeRef& node) {
  const NodeRef hit = DrawOrder::HitTest(node->CanvasRect().Centre());
  return hit && IsWithin(hit, node);
}

bool IsControl(const NodeRef& node) {
  // A button settles the matter: when it is switched off, other handlers on the node are not
  // asked.
  if (const Ref<Button> button = node->Get<Button>()) return button->IsRunning() && button->IsInteractable();
  return std::ranges::any_of(node->OwnedComponents(), [](const auto& component) {
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    return handler && handler->IsRunning() && handler->TakesPresses();
  });
}

std::vector<Ref<Node>> Targets() {
  std::vector<Ref<Node>> nodes = ActiveNodes();
  const std::vector<PlacedGraphic> scene = DrawOrder::Collect();
  std::erase_if(nodes, [&](const Ref<Node>& node) { return !IsControl(node) || !IsTarget(node, scene); });
  return nodes;
}

// The edges matter for a backdrop that closes its pop-up, and for a row half out of its list.
std::optional<Vec2> TapPoint(const NodeRef& node) {
  if (!node->IsActiveInTree()) return std::nullopt;
  const Rect area = node->CanvasRect().Intersection(Canvas);
  if (area.IsEmpty()) return std::nullopt;
  const bool isControl = IsControl(node);
  for (const Vec2 spot : Spots) {
    // The shares are of the visible part: if 100 of 200 units are on the canvas, the middle spot
    // is 50 into those 100.
    const Vec2 point = area.min + area.Size() * spot;
    // A control has to be the press target itself, so a spot taken by a button nested in it does
    // not count.
    if (isControl ? NodeRef(PointerHandler::PressTargetAt(point)) == node : Reaches(node, point))
      return point;
  }
  return std::nullopt;
}

std::string WhyUnreachable(const NodeRef& node) {
  const Rect area = node->CanvasRect().Intersection(Canvas);
  if (!node->IsActiveInTree()) return node->Path() + " is hidden";
  if (area.IsEmpty()) return node->Path() + " is off the screen";
  const NodeRef hit = DrawOrder::HitTest(area.Centre());
  // With no hit, or one in the node or its ancestors, nothing else is in the way.
  if (!hit || IsWithin(hit, node) || IsWithin(node, hit)) return node->Path() + " takes no taps";
  return fmt::format("{} is out of reach: a tap there meets {}", node->Path(), hit->Path());
}

}  // namespace drive::Sight
