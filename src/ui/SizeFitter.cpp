/*
 * Fits nodes to their children and shifts a node once at its start. SizeFitter and SuperSizeFilter
 * measure anew each frame and write only the height, keeping the width. Child positions are local
 * with y growing upwards, so the top child has the greatest y.
 */
#include "ui/SizeFitter.h"

namespace {

float YOf(const Ref<Node>& node) { return node->LocalPosition().y; }
float TopOf(const Ref<Node>& node) { return YOf(node) + node->Size().y / 2; }

std::vector<Ref<Node>> ChildrenOf(const Node& node, bool withHidden) {
  std::vector<Ref<Node>> children = node.Children();
  if (!withHidden) std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
  return children;
}

}  // namespace

void SizeFitter::Check() {
  if (!isStarted_) return;
  const Vec2 size = OwnNode().Size();
  const float height = (IsGroup ? GetHeight() : GetNoGroupHeight()) + Offset;
  OwnNode().SetSize({size.x, height});
  // The old size was read before SetSize, so the callback runs only on a real change, not on each
  // frame.
  if (height != size.y && HeightChange) HeightChange();
}

float SizeFitter::GetNoGroupHeight() const {
  const std::vector<Ref<Node>> children = ChildrenOf(OwnNode(), isCalHidden);
  if (children.empty()) return 0;
  const Ref<Node> top = std::ranges::max(children, {}, YOf), bottom = std::ranges::min(children, {}, YOf);
  // Positions count as top edges here: children at 0 and -100, each 50 high, give 0 - (-150) =
  // 150.
  return std::abs(YOf(top) - (YOf(bottom) - bottom->Size().y));
}

float SizeFitter::GetHeight() const {
  const Ref<LayoutGroup> group = WidgetOn<LayoutGroup>(this);
  const float spacing = group->Spacing();
  float total = group->GetPadding().top + group->GetPadding().bottom;
  for (const Ref<Node>& child : ChildrenOf(OwnNode(), isCalHidden)) {
    const float height = child->Size().y;
    const float gap = std::abs(spacing) - height;
    // Three children of 40 with spacing 10 and paddings of 5 give 10 + 3 * 50 = 160; spacing is
    // counted after the last child too.
    total += spacing >= 0 ? height + spacing : std::abs(gap);
    if (child->SiblingIndex() == 0 && (gap > 0 || (gap == 0 && spacing < 0))) total += height - gap;
  }
  return total;
}

void SuperSizeFilter::OnFrame() {
  const std::vector<Ref<Node>> children = ChildrenOf(OwnNode(), /*withHidden=*/false);
  float extent = 0;
  if (!children.empty()) {
    const Ref<Node> bottom = std::ranges::min(children, {}, YOf);
    extent = TopOf(std::ranges::max(children, {}, YOf)) - (YOf(bottom) - bottom->Size().y / 2);
  }
  OwnNode().SetSize({OwnNode().Size().x, Offset + extent});
}

void FlowObj::OnStart() {
  // Tops at 80 and 30 give a lift of 50.
  Distance = TopOf(FlowTarget) - TopOf(NowTarget);
  OwnNode().SetLocalPosition({0, Distance});
}
