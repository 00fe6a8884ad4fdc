#pragma once

#include <string>

#include "engine/scene/Script.h"

// Node trees from the files under "views" in the resources; content/views/README.md describes them.
namespace engine::Views {

// "UI/ShopUI" builds views/UI/ShopUI.xml, with a root named "ShopUI". Errors name file and line.
Ref<Node> Instantiate(const std::string& path, const NodeRef& parent = nullptr);

template <class T>
Ref<T> Instantiate(const std::string& path, const NodeRef& parent = nullptr) {
  return WidgetOn<T>(Instantiate(path, parent));
}

}  // namespace engine::Views
