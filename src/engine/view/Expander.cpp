/*
 * Expands a view into one tree of plain elements: pieces are replaced by their bodies, repeats
 * unrolled, slots filled, parameters substituted and conditions applied. Expand collects the
 * view's own pieces, then Add walks the tree and appends results to an output list. For a use of a
 * piece, Add calls Use, which opens a new Scope and calls Add on the piece's body, so pieces can
 * nest. Children handed to a piece are expanded beforehand, in the scope where they were written.
 */
#include "engine/view/Expander.h"

#include <cctype>
#include <map>

#include "engine/base/Error.h"
#include "engine/system/Resources.h"
#include "engine/system/Strings.h"

namespace engine {
namespace {

using Elements = std::vector<Element>;

// What names mean at one point of the expansion. The slot points at a local of Use, so a Scope
// must not outlive that call; outside a piece it is null.
struct Scope {
  std::map<std::string, std::string, std::less<>> parameters;
  const Elements* slot = nullptr;
  int depth = 0;
};

const Element* KitPiece(const std::string& name) {
  static std::map<std::string, std::optional<Element>> pieces;
  if (!pieces.contains(name)) {
    const std::string resource = "views/kit/" + name + ".xml";
    // A miss is stored too, so the resource is looked for once per name. The map does not move its
    // entries, so returned pointers stay valid.
    pieces.emplace(name,
                   Resources::Exists(resource) ? std::optional(Element::Parse(resource)) : std::nullopt);
  }
  return pieces[name] ? &*pieces[name] : nullptr;
}

// $name or ${name}; before anything but a letter, $ stands for itself.
std::string Substitute(std::string_view text, const Scope& scope, const Element& element) {
  std::string result;
  for (size_t at; (at = text.find('$')) != text.npos;) {
    result += text.substr(0, at);
    text.remove_prefix(at + 1);
    const bool isBraced = text.starts_with('{');
    // Names hold letters only: with i at 3, "$i2" gives "32".
    size_t end = isBraced;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    const std::string_view name = text.substr(isBraced, end - isBraced);
    if (name.empty()) {
      result += '$';
      continue;
    }
    const auto found = scope.parameters.find(name);
    if (found == scope.parameters.end()) throw Error("{}: unknown parameter ${}", *element.source, name);
    result += found->second;
    text.remove_prefix(std::min(text.size(), end + isBraced));
  }
  return result += text;
}

class Expander {
 public:
  explicit Expander(const Element& view) {
    for (const Element& child : view.children) {
      if (child.tag != "Piece") continue;
      const std::string* name = child.Attribute("piece");
      if (!name) throw Error("{}: expected the attribute piece, its name", *child.source);
      // Points into the view, which must outlive this object. A later piece of the same name wins.
      localPieces_[*name] = &child;
    }
  }

  // `given` is what the user of a piece hands on to its top element.
  void Add(const Element& element, const Scope& scope, Elements& out, const Element* given = nullptr) const {
    if (element.tag == "Piece") return;
    std::optional<Element> plain = Resolve(element, scope);
    if (!plain) return;

    if (element.tag == "Slot") {
      // These were expanded before the piece was entered, so they are copied as they are, once for
      // each Slot reached.
      if (scope.slot) out.insert(out.end(), scope.slot->begin(), scope.slot->end());
      return;
    }
    if (element.tag == "Repeat") return Repeat(element, plain->ReadAttributes(), scope, out);

    AddAll(element.children, scope, plain->children);
    // Merged before the lookup, so that a top element that is itself a piece receives them as part
    // of its own use.
    if (given) Merge(*given, *plain);
    if (const Element* piece = FindPiece(element.tag))
      return Use(*piece, std::move(*plain), scope.depth + 1, out);
    out.push_back(std::move(*plain));
  }

 private:
  static constexpr int DeepestNesting = 16;

  // The element with its parameters filled in and no children; nothing when `if` or `unless` drops it.
  static std::optional<Element> Resolve(const Element& element, const Scope& scope) {
    Element plain{element.tag, element.source};
    for (const auto& [name, text] : element.attributes) {
      std::string value = Substitute(text, scope, element);
      // Only an empty text and "false" fail the test; "0" holds.
      const bool holds = !value.empty() && value != "false";
      if ((name == "if" && !holds) || (name == "unless" && holds)) return std::nullopt;
      if (name != "if" && name != "unless") plain.attributes.emplace_back(name, std::move(value));
    }
    return plain;
  }

  const Element* FindPiece(const std::string& name) const {
    // The view's own pieces hide kit pieces of the same name, even for uses inside a kit piece.
    const auto local = localPieces_.find(name);
    return local != localPieces_.end() ? local->second : KitPiece(name);
  }

  void AddAll(const Elements& elements, const Scope& scope, Elements& out) const {
    for (const Element& element : elements) Add(element, scope, out);
  }

  // The scope is a copy, so the loop's parameters do not leak to the elements that follow.
  void Repeat(const Element& element, const Attributes& attributes, Scope scope, Elements& out) const {
    const std::vector<std::string> items = Strings::Words(attributes.GetString("each"));
    const int count = attributes.GetInt("count", static_cast<int>(items.size()));
    const float from = attributes.GetFloat("from", 0), step = attributes.GetFloat("step", 1);
    attributes.RejectUnread();
    for (int i = 0; i < count; ++i) {
      scope.parameters["i"] = fmt::to_string(i);
      scope.parameters["n"] = fmt::to_string(i + 1);
      scope.parameters["x"] = fmt::to_string(from + i * step);
      // Items start over when the count is larger: each="a b" with count="3" gives a, b, a.
      if (!items.empty()) scope.parameters["item"] = items[i % items.size()];
      AddAll(element.children, scope, out);
    }
  }

  static bool HasSlot(const Element& element) {
    return element.tag == "Slot" || std::ranges::any_of(element.children, HasSlot);
  }

  static void Merge(const Element& given, Element& top) {
    top.source = given.source;
    for (const auto& [name, value] : given.attributes) top.SetAttribute(name, value);
    top.children.insert(top.children.end(), given.children.begin(), given.children.end());
  }

  // What the piece has no parameter or slot for goes to its first element; so do clips.
  void Use(const Element& piece, Element use, int depth, Elements& out) const {
    // The depth grows by one for each piece used in another's body. Without a bound, a piece that
    // uses itself would recurse without end.
    if (depth > DeepestNesting) throw Error("{}: the piece {} contains itself", *use.source, use.tag);
    Element rest{.source = use.source};
    Elements slotted;
    for (Element& child : use.children) {
      (child.tag != "Clip" && HasSlot(piece) ? slotted : rest.children).push_back(std::move(child));
    }
    Scope scope{.slot = &slotted, .depth = depth};
    // The piece's own attributes declare its parameters and hold their defaults.
    scope.parameters.insert(piece.attributes.begin(), piece.attributes.end());
    for (const auto& [name, value] : use.attributes) {
      if (piece.Attribute(name)) {
        scope.parameters[name] = value;
      } else {
        rest.attributes.emplace_back(name, value);
      }
    }

    // The list can already hold siblings, so the piece's first result is told by the size. An
    // element dropped by a condition leaves the size as it was, and the next one gets the rest.
    const size_t first = out.size();
    for (const Element& element : piece.children)
      Add(element, scope, out, out.size() == first ? &rest : nullptr);
  }

  std::map<std::string, const Element*> localPieces_;
};

}  // namespace

Element Expand(const Element& view) {
  Elements roots;
  Expander(view).Add(view, {}, roots);
  // A root dropped by its condition gives none, and a piece with two top elements can give two.
  if (roots.size() != 1) throw Error("{}: expected exactly one root node", *view.source);
  return std::move(roots.front());
}

}  // namespace engine
