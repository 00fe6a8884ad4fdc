/*
 * Parses an XML resource into a tree of Elements that own their data. Document keeps the text
 * beside the pugixml tree, so that byte offsets can be turned into line numbers for errors. It is
 * needed only until Root has converted the tree.
 */
#include "engine/view/Element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/system/Resources.h"

namespace engine {
namespace {

class Document {
 public:
  explicit Document(std::string resource)
      : resource_(std::move(resource)), text_(Resources::Read(resource_)) {
    const pugi::xml_parse_result result = xml_.load_buffer(text_.data(), text_.size());
    if (!result) throw Error("{}: {}", Place(result.offset), result.description());
  }

  Element Root() const { return Convert(xml_.document_element()); }

 private:
  std::string Place(ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
    return fmt::format("{}:{}", resource_, 1 + std::count(text_.begin(), end, '\n'));
  }

  Element Convert(const pugi::xml_node& xml) const {
    // The source is shared, so copies of an element point to one string.
    Element element{xml.name(), std::make_shared<std::string>(Place(xml.offset_debug()))};
    if (xml.type() != pugi::node_element) throw Error("{}: expected an element, not text", *element.source);
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
      element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : xml.children()) element.children.push_back(Convert(child));
    return element;
  }

  std::string resource_;
  std::string text_;
  pugi::xml_document xml_;
};

}  // namespace

Element Element::Parse(const std::string& resource) { return Document(resource).Root(); }

const std::string* Element::Attribute(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

void Element::SetAttribute(const std::string& name, const std::string& value) {
  // Removing the earlier entries first leaves a single one, at the end. The name and value must
  // not refer into this element's own attributes.
  std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
  attributes.emplace_back(name, value);
}

}  // namespace engine
