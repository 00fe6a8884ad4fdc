#pragma once

#include "core/Prelude.h"

namespace GameLogic {

// "Atlas/name". Cached by the name alone: the first atlas that delivers a name serves it from then on.
Sprite LoadAsset(std::string_view path);
void UnloadAsset();

// A new instance of a view, with its script on the root.
template <class T>
Ref<T> LoadResAsset(const std::string& path) {
  return Views::Instantiate<T>(path);
}

template <class T>
Task<Ref<T>> LoadAsyncResAsset(std::string path) {
  co_return LoadResAsset<T>(path);
}

// Exactly `countNeed` shown items under `parent`: children are reused, missing ones copied, spare ones
// hidden. With `getClose`, showing an item that is not shown yet is left to the caller.
template <class T>
std::vector<Ref<T>> AddChildrenInLayoutGroup(const NodeRef& parent, const Ref<T>& model, int countNeed,
                                             bool getClose = false) {
  std::vector<Ref<Node>> shown = parent->Children();
  std::erase_if(shown, [](const Ref<Node>& child) { return !child->IsActive(); });
  std::vector<Ref<T>> items = Populate(parent, model, std::max(countNeed, 0));
  if (!getClose) return items;
  for (const Ref<T>& item : items) {
    const NodeRef node = item;
    node->SetActive(std::ranges::find(shown, node) != shown.end());
  }
  return items;
}

inline void ResizeContent(const NodeRef& node) { node->RebuildLayout(); }

}  // namespace GameLogic

namespace UIUtil {

using GameLogic::AddChildrenInLayoutGroup;

// With the first child as the template.
template <class T>
std::vector<Ref<T>> AddChildrenInLayoutGroup(const NodeRef& parent, int countNeed) {
  return AddChildrenInLayoutGroup(parent, WidgetOn<T>(parent->Child(0)), countNeed);
}

// Reuses only the children that already carry a T, and hides the rest.
template <class T>
std::vector<Ref<T>> AddTItemInLayoutGroup(const NodeRef& parent, const Ref<T>& model, int countNeed,
                                          bool getClose = false) {
  std::vector<Ref<T>> items;
  for (const Ref<Node>& child : parent->Children()) {
    const Ref<T> item = child->Get<T>();
    const bool stays = item && item != model && std::ssize(items) < countNeed;
    if (stays) items.push_back(item);
    child->SetActive(stays && (!getClose || child->IsActive()));
  }
  while (std::ssize(items) < countNeed) items.emplace_back(Spawn(model, parent))->SetActive(!getClose);
  return items;
}

}  // namespace UIUtil

namespace ZanResManager {

// By its full path.
inline Sprite LoadSprite(std::string_view path) { return Sprite::Load(path); }

}  // namespace ZanResManager
