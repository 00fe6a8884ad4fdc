/*
 * Binds a script's widget slots to the nodes at their paths before OnBound runs, and matches the
 * number of active children to a wanted count of template copies.
 */
#include "engine/scene/Script.h"

#include "engine/base/Error.h"

namespace engine {

void Script::OnAttached() {
  for (WidgetSlot* slot : slots_) slot->BindTo(OwnNode().Find(slot->path_));
  OnBound();
}

void ThrowMissingComponent(const Node& node, const std::type_info& type) {
  throw Error("{}: expected \"{}\" to be a {}", node.Source(), node.Name(), TypeName(type));
}

std::vector<Ref<Node>> PopulateNodes(const NodeRef& parent, const NodeRef& model, size_t count) {
  std::vector<Ref<Node>> items = parent->Children();
  // A template that sits among the children is hidden, never counted as a copy.
  if (std::erase(items, model) > 0) model->SetActive(false);
  while (items.size() < count) items.push_back(model->Clone(parent));
  for (size_t i = 0; i < items.size(); ++i) items[i]->SetActive(i < count);
  items.resize(count);
  return items;
}

}  // namespace engine
