#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class WidgetSlot;

// A component of the game, whose WIDGET members are found by name in its subtree when it is attached:
//
//   class RowCtrl : public Script {
//     WIDGET(Text, Price);
//     WIDGET(StarCtrl, Star);           // another script: added to that node if it is not there yet
//     WIDGETS(Image, Dots);             // one for each child of the node "Dots"
//     WIDGET_AT(Animator, ani, ".");    // by path; "." is the script's own node
//   };
class Script : public Component {
 public:
  Script() = default;
  Script(const Script&) = delete;

 protected:
  // The widgets are ready. Runs whether or not the node is active.
  virtual void OnBound() {}

 private:
  friend class WidgetSlot;

  void OnAttached() final;

  std::vector<WidgetSlot*> slots_;
};

[[noreturn]] void ThrowMissingComponent(const Node& node, const std::type_info& type);

// The node itself, its component, or its script, which is added when missing.
template <class T>
Ref<T> WidgetOn(const NodeRef& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else if constexpr (std::is_base_of_v<Script, T>) {
    return node->GetOrAdd<T>();
  } else {
    const Ref<T> found = node->Get<T>();
    if (!found) ThrowMissingComponent(*node, typeid(T));
    return found;
  }
}

// For a widget whose name is worked out at run time.
template <class T>
Ref<T> FindWidget(const NodeRef& root, std::string_view path) {
  return WidgetOn<T>(root->Find(path));
}

// An active copy of a template under `parent`.
template <class T>
Ref<T> Spawn(const Ref<T>& model, const NodeRef& parent) {
  const Ref<Node> copy = NodeRef(model)->Clone(parent);
  copy->SetActive(true);
  return WidgetOn<T>(copy);
}

// Shows exactly `count` copies of a template under `parent`, reusing its children and hiding the spare ones.
std::vector<Ref<Node>> PopulateNodes(const NodeRef& parent, const NodeRef& model, size_t count);

template <class T>
std::vector<Ref<T>> Populate(const NodeRef& parent, const Ref<T>& model, size_t count) {
  std::vector<Ref<T>> items;
  for (const Ref<Node>& node : PopulateNodes(parent, model, count)) items.push_back(WidgetOn<T>(node));
  return items;
}

class WidgetSlot {
 public:
  WidgetSlot(Script* script, const char* path) : path_(path) { script->slots_.push_back(this); }
  WidgetSlot(const WidgetSlot&) = delete;
  virtual ~WidgetSlot() = default;

 private:
  friend class Script;

  virtual void BindTo(const Ref<Node>& node) = 0;

  const char* path_;
};

template <class T>
class Widget final : public Ref<T>, WidgetSlot {
 public:
  Widget(Script* script, const char* path) : WidgetSlot(script, path) {}

 private:
  void BindTo(const Ref<Node>& node) override { Ref<T>::operator=(WidgetOn<T>(node)); }
};

template <class T>
class WidgetList final : public std::vector<Ref<T>>, WidgetSlot {
 public:
  WidgetList(Script* script, const char* path) : WidgetSlot(script, path) {}

 private:
  void BindTo(const Ref<Node>& node) override {
    for (const Ref<Node>& child : node->Children()) this->push_back(WidgetOn<T>(child));
  }
};

}  // namespace engine

// clang-format off
#define WIDGET_AT(Type, name, path) ::engine::Widget<Type> name{this, path}
#define WIDGET(Type, name) WIDGET_AT(Type, name, #name)
#define WIDGETS(Type, name) ::engine::WidgetList<Type> name{this, #name}
// clang-format on
