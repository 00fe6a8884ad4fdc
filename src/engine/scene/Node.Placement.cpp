/*
 * Derives a node's place from its parent's rectangle, its anchors, pivot and size delta, walking
 * up to the root on each query; since nothing is cached, a change to an ancestor shows in the next
 * answer.
 */
#include "engine/scene/Node.h"

#include "engine/base/Error.h"

namespace engine {

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

void Node::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  anchoredPosition_ = sizeDelta_ = Vec2(0);
}

// Undoes SizeIn: in a parent 400 wide with anchors 0 and 1, a width of 300 is stored as -100.
void Node::SetSize(Vec2 size) { sizeDelta_ = size - ParentRect().Size() * (anchorMax_ - anchorMin_); }

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

Rect Node::LocalRectIn(const Rect& parent) const {
  const Vec2 size = SizeIn(parent.Size());
  return {-pivot_ * size, (1.f - pivot_) * size};
}

Vec2 Node::AnchorIn(const Rect& parent) const {
  // With a parent from -200 to 200, anchors 0.25 and 0.75 and pivot 0, the reference point is -200
  // + 400 * 0.25 = -100.
  return parent.min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void Node::SetLocalPosition(Vec2 position) { anchoredPosition_ = position - AnchorIn(ParentRect()); }

Transform Node::ToParentIn(const Rect& parent) const {
  return Transform::From(LocalPositionIn(parent) + pose_.offset, rotation_ + pose_.rotation,
                         scale_ * pose_.scale * pose_.press);
}

Transform Node::ToCanvas() const {
  const Transform toParent = ToParentIn(ParentRect());
  return parent_ ? parent_->ToCanvas() * toParent : toParent;
}

void Node::SetCanvasPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->FromCanvas(position) : position);
}

// By index: a list makes its rows while it is laid out.
void Node::RebuildLayout() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.isEnabled_) Guarded([&] { component.OnLayout(); });
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->isActive_) children_[i]->RebuildLayout();
  }
}

}  // namespace engine
