#include "engine/ui/Layout.h"

#include "engine/gfx/Graphic.h"
#include "engine/scene/Script.h"
#include "engine/view/Attributes.h"

namespace engine {

void ContentFitter::Measure() {
  Node& node = OwnNode();
  const Vec2 size = node.Size();
  const Vec2 preferred = WidgetOn<Graphic>(&node)->PreferredSize(fit_ == Fit::Height ? size.x : maxWidth_);
  node.SetSize({fit_ == Fit::Height ? size.x : std::min(preferred.x, maxWidth_),
                fit_ == Fit::Width ? size.y : preferred.y});
}

void ContentFitter::Read(const Attributes& attributes) {
  fit_ = attributes.GetEnum("fit", {"width", "height", "both"}, Fit::Both);
  maxWidth_ = attributes.GetFloat("maxWidth", Graphic::Unbounded);
}

void LayoutGroup::Read(const Attributes& attributes) {
  spacing_ = attributes.GetVec2("spacing", Vec2(0));
  const std::vector<float> sides = attributes.GetFloats("padding");
  const size_t count = sides.size();
  if (count == 3 || count > 4) attributes.Reject("padding", "one, two or four numbers");
  if (count > 0) padding_ = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
  alignment_ = Vec2(attributes.GetEnum("align", {"left", "centre", "right"}, 1),
                    attributes.GetEnum("valign", {"top", "middle", "bottom"}, 1)) /
               2.f;
  fit_ = attributes.GetEnum("fit", {"none", "width", "height", "both"}, Fit::None);
}

void GridLayout::Read(const Attributes& attributes) {
  LayoutGroup::Read(attributes);
  SetColumns(attributes.GetInt("columns", 1));
}

LayoutGroup::Plan LayoutGroup::MakePlan() {
  Plan plan;
  for (const auto& child : OwnNode().OwnedChildren()) {
    if (!child->IsActive() || child->Get<IgnoreLayout>()) continue;
    if (const Ref<Measurer> measurer = child->Get<Measurer>()) measurer->Measure();
    plan.children.push_back(child.get());
  }

  const size_t columns = Columns(plan.children.size());
  for (size_t first = 0; first < plan.children.size(); first += columns) {
    Line line{first, std::min(columns, plan.children.size() - first)};
    for (size_t i = 0; i < line.count; ++i) {
      const Vec2 size = plan.children[first + i]->Size();
      line.size = {line.size.x + size.x + (i > 0 ? spacing_.x : 0), std::max(line.size.y, size.y)};
    }
    plan.size = {std::max(plan.size.x, line.size.x),
                 plan.size.y + line.size.y + (first > 0 ? spacing_.y : 0)};
    plan.lines.push_back(line);
  }

  if (fit_ != Fit::None) {
    const Vec2 size = OwnNode().Size();
    const Vec2 wanted = plan.size + Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
    OwnNode().SetSize({fit_ == Fit::Height ? size.x : wanted.x, fit_ == Fit::Width ? size.y : wanted.y});
  }
  return plan;
}

void LayoutGroup::Measure() {
  if (fit_ != Fit::None) MakePlan();
}

void LayoutGroup::OnLayout() {
  const Plan plan = MakePlan();
  Rect room = OwnNode().LocalRect();
  room.min += Vec2(padding_.left, padding_.bottom);
  room.max -= Vec2(padding_.right, padding_.top);

  float top = room.max.y - (room.Size().y - plan.size.y) * alignment_.y;
  for (const Line& line : plan.lines) {
    float left = room.min.x + (room.Size().x - line.size.x) * alignment_.x;
    for (size_t i = 0; i < line.count; ++i) {
      Node& child = *plan.children[line.first + i];
      const Rect rect = child.LocalRect();
      child.SetLocalPosition(
          {left - rect.min.x, top - (line.size.y - rect.Size().y) * alignment_.y - rect.max.y});
      left += rect.Size().x + spacing_.x;
    }
    top -= line.size.y + spacing_.y;
  }
}

}  // namespace engine
