#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/Object.h"
#include "engine/base/Task.h"

namespace engine {

class Attributes;
class Node;

// Which copy each node and component of a cloned subtree became.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { copies_[original] = copy; }
  // A handle to something outside the subtree stays as it is.
  template <class T>
  void Remap(Ref<T>& handle) const {
    if (const auto found = copies_.find(handle.Get()); found != copies_.end()) {
      handle = static_cast<T*>(found->second);
    }
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

// A piece of look or behaviour on a node. It runs while it is enabled and its node is active in the tree.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), isEnabled_(other.isEnabled_) {}

  Ref<Node> GetNode() const;
  Ref<Node> Parent() const;
  // Of the node.
  void SetActive(bool active);
  bool IsActive() const;
  AnyTask StartRoutine(AnyTask routine);

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return isEnabled_; }
  bool IsRunning() const { return slot_ != NoSlot; }
  // Takes the component off its node at the end of the frame.
  void Remove();

  // Takes its settings from a view file, once its node's children exist.
  virtual void Read(const Attributes&) {}

 protected:
  Node& OwnNode() const { return *node_; }

  // At once when added or cloned, active or not.
  virtual void OnAttached() {}
  virtual void OnCloned(const CloneMap&) {}
  // These three run inside the activation or reparenting that causes them; the first, only once.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // Once, before its first frame or fixed step.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // After all of the frame's logic, parents before children.
  virtual void OnLayout() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  virtual void OnDestroyed() {}

 private:
  friend class Node;
  friend class Scene;

  static constexpr size_t NoSlot = -1;

  // Runs the hooks that bring the component in line with its switches.
  void Settle();
  void Retire();

  Node* node_ = nullptr;
  std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
  size_t slot_ = NoSlot;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isStarted_ = false;
  bool isRetired_ = false;
};

}  // namespace engine
