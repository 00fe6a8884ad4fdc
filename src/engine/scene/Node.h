#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// As a parameter: takes a node, or any component for the node that it sits on.
class NodeRef : public Ref<Node> {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(Node* node);
  NodeRef(const Ref<Node>& node) : Ref<Node>(node) {}
  NodeRef(const Component* component) : Ref<Node>(component ? component->GetNode() : nullptr) {}
  template <std::derived_from<Component> T>
  NodeRef(const Ref<T>& component) : NodeRef(component.Get()) {}
};

// What stays the same when a node gets another parent.
enum class Keep { Local, World };

// Lifts a subtree out of its place in the drawing and hit-testing order.
struct SortingOverride {
  int order = 0;
  // Counted from the order in force above the node.
  bool isRelative = false;
};

// What animation lays over a node's own placement and alpha, so that it never fights code or layouts.
struct Pose {
  Vec2 offset{0};
  Vec2 scale{1};
  float rotation = 0;
  float alpha = 1;
  // A button's own share of the scale, while it is held down.
  float press = 1;
};

// A rectangle in the scene's tree, with the components that give it look and behaviour.
class Node final : public Object {
 public:
  // With no parent it becomes a root object of the scene.
  static Ref<Node> Create(std::string name, NodeRef parent = nullptr);
  Node(const Node&) = delete;

  // A deep copy under `parent`, with the same name and local placement. Listeners are not copied.
  Ref<Node> Clone(NodeRef parent) const;
  // At the end of the frame.
  void Destroy();
  // For root objects.
  void SetSurvivesReload(bool survives) { survivesReload_ = survives; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "UIRoot/Parent/ShopUI/CloseBtn", for messages.
  std::string Path() const;
  // "file:line" of the view element that made it, if one did.
  std::string_view Source() const { return source_ ? *source_ : std::string_view(); }
  void SetSource(std::shared_ptr<const std::string> source) { source_ = std::move(source); }

  // ---- Tree ----

  Ref<Node> Parent() const { return parent_; }
  // Becomes the last child; with no parent, a root object. Nothing happens when the parent is the same.
  void SetParent(NodeRef parent, Keep keep = Keep::Local);
  bool IsUnder(NodeRef ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> Child(int index) const;
  // By name or by "A/B" from here; empty when there is none.
  Ref<Node> Child(std::string_view path) const;
  // A copy, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // The one descendant of that name at any depth, not looking inside scopes; "A/B" finds B within A, and
  // "." is this node. Throws, naming file and line, when there is none or more than one.
  Ref<Node> Find(std::string_view path) const;
  // A scope, such as a row template, keeps the names inside it to itself.
  void SetScope(bool isScope) { isScope_ = isScope; }

  // ---- Switches ----

  void SetActive(bool active);
  bool IsActive() const { return isActive_; }
  bool IsActiveInTree() const { return isActiveInTree_; }
  // On the hidden render layer a subtree runs on, but is not drawn.
  void SetRendered(bool rendered) { isRendered_ = rendered; }
  bool IsRendered() const { return isRendered_; }
  // Group alpha, multiplied down the tree. A subtree at 0 still takes taps.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  float ShownAlpha() const { return alpha_ * Clamp01(pose_.alpha); }
  // When false, taps pass through the whole subtree.
  bool BlocksTaps() const { return blocksTaps_; }
  void SetBlocksTaps(bool blocks) { blocksTaps_ = blocks; }

  // ---- Sorting ----

  const std::optional<SortingOverride>& Sorting() const { return sorting_; }
  void SetSortingOrder(int order) { sorting_ = SortingOverride{order}; }
  void SetSortingOffset(int offset) { sorting_ = SortingOverride{offset, true}; }
  void ClearSorting() { sorting_.reset(); }
  // The order in force here.
  int SortingOrder() const;
  // A subtree lifted by an override takes taps only with this switch on its top node.
  bool HasHitTest() const { return hasHitTest_; }
  void SetHitTest(bool on) { hasHitTest_ = on; }

  // ---- Placement ----

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  // Fills the parent.
  void Stretch();
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  // Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  // What the size exceeds the span of the anchors by.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta) { sizeDelta_ = delta; }
  Vec2 Size() const { return SizeIn(ParentRect().Size()); }
  void SetSize(Vec2 size);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = Vec2(scale); }
  // Degrees, anticlockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  Pose& GetPose() { return pose_; }

  // Of the pivot, from the parent's pivot.
  Vec2 LocalPosition() const { return LocalPositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 position);
  // Of the pivot, in canvas units from the centre of the screen.
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);
  // The same in world units.
  Vec2 WorldPosition() const { return CanvasPosition() / CanvasUnitsPerWorldUnit; }
  void SetWorldPosition(Vec2 position) { SetCanvasPosition(position * CanvasUnitsPerWorldUnit); }

  // Around the pivot.
  Rect LocalRect() const { return LocalRectIn(ParentRect()); }
  Rect CanvasRect() const { return ToCanvas().Bounds(LocalRect()); }
  Transform ToCanvas() const;
  Vec2 FromCanvas(Vec2 point) const { return ToCanvas().Inverse()(point); }

  // Runs the subtree's layouts now, instead of at the end of the frame.
  void RebuildLayout();

  // ---- Components ----

  template <std::derived_from<Component> T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> handle = component.get();
    component->copy_ = &CopyOf<T>;
    Attach(std::move(component));
    return handle;
  }
  // Empty when the node has none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // In this node and all below it, inactive ones included, in tree order.
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    Collect(all);
    return all;
  }

  // Ties a running task to this node: it stops when the node is deactivated or destroyed.
  AnyTask StartRoutine(AnyTask routine);
  void StopAllRoutines();

  // ---- For walks of the whole tree, which change nothing and carry the parent's rectangle down ----

  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components_; }
  Rect LocalRectIn(const Rect& parent) const;
  Transform ToParentIn(const Rect& parent) const;

 private:
  friend class Component;
  friend class Scene;

  explicit Node(std::string name) : name_(std::move(name)) {}

  // A script with widgets cannot be copied: its clone starts afresh and finds its own.
  template <class T>
  static std::unique_ptr<Component> CopyOf(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(original));
    } else {
      return std::make_unique<T>();
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& all) const {
    if (const Ref<T> own = Get<T>()) all.push_back(own);
    for (const auto& child : children_) child->Collect(all);
  }

  void Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Node> CopyTree(CloneMap& map, std::vector<Ref<Component>>& copies) const;
  void CollectNamed(std::string_view name, std::vector<Node*>& found) const;
  void UpdateActivation();
  void MarkActivation(std::vector<Ref<Component>>& affected, std::vector<AnyTask>& orphaned);
  void DestroyNow();

  Rect ParentRect() const;
  Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_; }
  Vec2 AnchorIn(const Rect& parent) const;
  Vec2 LocalPositionIn(const Rect& parent) const { return AnchorIn(parent) + anchoredPosition_; }

  std::string name_;
  std::shared_ptr<const std::string> source_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<AnyTask> routines_;

  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  Vec2 anchoredPosition_{0}, sizeDelta_{100}, scale_{1};
  float rotation_ = 0;
  float alpha_ = 1;
  Pose pose_;
  std::optional<SortingOverride> sorting_;

  bool isActive_ = true;
  bool isActiveInTree_ = false;
  bool isRendered_ = true;
  bool blocksTaps_ = true;
  bool hasHitTest_ = false;
  bool isScope_ = false;
  bool survivesReload_ = false;
  bool isDying_ = false;
};

inline NodeRef::NodeRef(Node* node) : Ref<Node>(node) {}

}  // namespace engine
