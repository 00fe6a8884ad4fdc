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
// hidden.
template <class T>
std::vector<Ref<T>> AddChildrenInLayoutGroup(const NodeRef& parent, const Ref<T>& model, int countNeed) {
  return Populate(parent, model, std::max(countNeed, 0));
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

template <class T>
std::vector<Ref<T>> AddTItemInLayoutGroup(const NodeRef& parent, const Ref<T>& model, int countNeed) {
  return AddChildrenInLayoutGroup(parent, model, countNeed);
}

}  // namespace UIUtil

namespace ZanResManager {

// By its full path.
inline Sprite LoadSprite(std::string_view path) { return Sprite::Load(path); }

}  // namespace ZanResManager
