/*
 * Keeps the tree of nodes: who owns whom, lookup by name, and which subtrees are active. A parent
 * owns its children, and changes of parent go through Adopt and Detach, which move ownership and
 * the back pointer but leave activation alone. Create, Clone and SetParent therefore finish with
 * UpdateActivation, which recomputes the flags downwards and then lets the affected components run
 * their hooks. Destroy only queues a node; the scene later calls DestroyNow.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Node& ParentOrRoot(const NodeRef& parent) {
  // Only an empty handle means the root; a dead one goes to the dereference, so that the node does
  // not land at the root unnoticed.
  return parent || parent.IsDead() ? *parent : *Scene::Instance().Root();
}

// Takes "A" off "A/B".
std::string_view TakeFirstName(std::string_view& path) {
  const std::string_view name = path.substr(0, path.find('/'));
  path.remove_prefix(std::min(path.size(), name.size() + 1));
  return name;
}

}  // namespace

Ref<Node> Node::Create(std::string name, NodeRef parent) {
  Node& node = ParentOrRoot(parent).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  node.UpdateActivation();
  return &node;
}

Ref<Node> Node::Clone(NodeRef parent) const {
  CloneMap map;
  std::vector<Ref<Component>> copies;
  Node& clone = ParentOrRoot(parent).Adopt(CopyTree(map, copies));
  // All copies exist by now, so a handle can be remapped to any node of the clone. Activation
  // comes last, after both passes, because it may run OnCreated and OnEnabled.
  for (const Ref<Component>& copy : copies) copy->OnCloned(map);
  for (const Ref<Component>& copy : copies) copy->OnAttached();
  clone.UpdateActivation();
  return &clone;
}

// Lists the components children first, so that a script finds the scripts below it ready.
std::unique_ptr<Node> Node::CopyTree(CloneMap& map, std::vector<Ref<Component>>& copies) const {
  std::unique_ptr<Node> copy(new Node(name_));
  map.Add(this, copy.get());
  copy->source_ = source_;
  copy->anchorMin_ = anchorMin_;
  copy->anchorMax_ = anchorMax_;
  copy->pivot_ = pivot_;
  copy->anchoredPosition_ = anchoredPosition_;
  copy->sizeDelta_ = sizeDelta_;
  copy->scale_ = scale_;
  copy->rotation_ = rotation_;
  copy->alpha_ = alpha_;
  copy->sorting_ = sorting_;
  copy->isActive_ = isActive_;
  copy->isRendered_ = isRendered_;
  copy->blocksTaps_ = blocksTaps_;
  copy->hasHitTest_ = hasHitTest_;
  copy->isScope_ = isScope_;

  for (const auto& child : children_) copy->Adopt(child->CopyTree(map, copies));
  for (const auto& original : components_) {
    Component& component = *copy->components_.emplace_back(original->copy_(*original));
    component.node_ = copy.get();
    component.copy_ = original->copy_;
    // Set here as well, since CopyOf may have built the component afresh with the switch on.
    component.isEnabled_ = original->isEnabled_;
    map.Add(original.get(), &component);
    copies.emplace_back(&component);
  }
  return copy;
}

void Node::Destroy() { Scene::Instance().doomedNodes_.emplace_back(this); }

void Node::DestroyNow() {
  // Makes MarkActivation count the node as inactive whatever its own switch says, so that
  // OnDisabled reaches the subtree's running components before any is retired.
  isDying_ = true;
  UpdateActivation();
  std::vector<Ref<Component>> components;
  const auto gather = [&](const auto& self, Node& node) -> void {
    node.StopAllRoutines();
    for (const auto& component : node.components_) components.emplace_back(component.get());
    for (const auto& child : node.children_) self(self, *child);
  };
  gather(gather, *this);
  for (const Ref<Component>& component : components) {
    if (component) component->Retire();
  }
  // Dropping the returned owner frees the subtree, after its last hooks have run.
  Detach();
}

// The root's name is left out: ShopUI in UIRoot in Scene gives "UIRoot/ShopUI".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_; }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(NodeRef parent, Keep keep) {
  Node& next = ParentOrRoot(parent);
  if (&next == parent_) return;
  if (&next == this || next.IsUnder(this)) throw Error("{} cannot become its own descendant", Path());

  // Leaves out the node's own pose, so that a running animation is not baked into its placement.
  const Transform before = parent_->ToCanvas() * Transform::From(LocalPosition(), rotation_, scale_);
  const Vec2 size = Size();
  next.Adopt(Detach());
  if (keep == Keep::World) {
    const Transform local = next.ToCanvas().Inverse() * before;
    // Taking the sign from the old scale keeps a mirrored node mirrored instead of turned by 180
    // degrees: an unrotated scale of (-2, 1) gives an x axis of (-2, 0), a width of -2, an angle
    // of 0 and a height of -2 / -2 = 1.
    const float width = std::copysign(glm::length(local.x), scale_.x);
    if (width != 0) {
      rotation_ = std::atan2(local.x.y / width, local.x.x / width) / Radians(1);
      scale_ = {width, local.Determinant() / width};
    }
    // Stretched anchors would follow the new parent: with anchors 0 and 1, a width of 400 moved
    // into a parent 200 wide needs a delta of 200.
    SetSize(size);
    SetLocalPosition(local.origin);
  }
  UpdateActivation();
}

bool Node::IsUnder(NodeRef ancestor) const {
  for (const Node* node = parent_; node; node = node->parent_) {
    if (node == ancestor.Get()) return true;
  }
  return false;
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Error("{}: expected a child at index {}, but {} has {}", Source(), index, Path(), ChildCount());
  }
  return children_[index].get();
}

Ref<Node> Node::Child(std::string_view path) const {
  const std::string_view name = TakeFirstName(path);
  for (const auto& child : children_) {
    if (child->name_ == name) return path.empty() ? child.get() : child->Child(path);
  }
  return nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
  return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  parent_ = &parent;
  // The index counts with the node taken out: in A, B, C, moving A to 2 gives B, C, A. The clamp
  // also brings SetAsLastSibling's 3 down to 2.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }

void Node::CollectNamed(std::string_view name, std::vector<Node*>& found) const {
  for (const auto& child : children_) {
    if (child->name_ == name) found.push_back(child.get());
    // A scope can itself be found, but its contents only by a path through it, such as
    // "Row/Label".
    if (!child->isScope_) child->CollectNamed(name, found);
  }
}

Ref<Node> Node::Find(std::string_view path) const {
  if (path.empty() || path == ".") return const_cast<Node*>(this);
  const std::string_view name = TakeFirstName(path);
  std::vector<Node*> found;
  CollectNamed(name, found);
  if (found.empty()) throw Error("{}: expected a widget \"{}\" in {}", Source(), name, name_);
  if (found.size() > 1) {
    throw Error("{}: expected one widget \"{}\" in {}, but there is another at {}", found[0]->Source(), name,
                name_, found[1]->Source());
  }
  return found[0]->Find(path);
}

void Node::SetActive(bool active) {
  if (std::exchange(isActive_, active) != active) UpdateActivation();
}

// All flags change before any hook runs, so that a hook sees the whole subtree in its new state.
void Node::UpdateActivation() {
  std::vector<Ref<Component>> affected;
  std::vector<AnyTask> orphaned;
  MarkActivation(affected, orphaned);
  for (const AnyTask& routine : orphaned) routine.Stop();
  for (const Ref<Component>& component : affected) {
    if (component) component->Settle();
  }
}

void Node::MarkActivation(std::vector<Ref<Component>>& affected, std::vector<AnyTask>& orphaned) {
  const bool active = isActive_ && !isDying_ && (!parent_ || parent_->isActiveInTree_);
  // Below a node whose state stays the same, nothing can change, so the walk ends here.
  if (std::exchange(isActiveInTree_, active) == active) return;
  if (!active) {
    orphaned.insert(orphaned.end(), routines_.begin(), routines_.end());
    routines_.clear();
  }
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->MarkActivation(affected, orphaned);
}

int Node::SortingOrder() const {
  // An absolute order ignores all above it; a relative 5 under an order of 10 gives 15.
  if (sorting_ && !sorting_->isRelative) return sorting_->order;
  return (parent_ ? parent_->SortingOrder() : 0) + (sorting_ ? sorting_->order : 0);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  try {
    added.OnAttached();
  } catch (...) {
    std::erase_if(components_, [&](const auto& own) { return own.get() == &added; });
    throw;
  }
  added.Settle();
}

AnyTask Node::StartRoutine(AnyTask routine) {
  // Drops finished tasks so that the list does not grow with each routine started.
  std::erase_if(routines_, [](const AnyTask& task) { return !task.IsPending(); });
  return routines_.emplace_back(std::move(routine));
}

void Node::StopAllRoutines() {
  // Emptied first, so that a routine stopped here can reach this list without disturbing the loop.
  for (const AnyTask& routine : std::exchange(routines_, {})) routine.Stop();
}

}  // namespace engine
