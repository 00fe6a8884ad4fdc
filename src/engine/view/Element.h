#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/view/Attributes.h"

namespace engine {

// One element of a view file.
struct Element {
  std::string tag;
  // "file:line"
  std::shared_ptr<const std::string> source;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;

  // The root element of a resource.
  static Element Parse(const std::string& resource);

  const std::string* Attribute(std::string_view name) const;
  void SetAttribute(const std::string& name, const std::string& value);
  Attributes ReadAttributes() const { return {*source, attributes}; }
};

}  // namespace engine
