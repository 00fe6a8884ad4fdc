/*
 * Turns a view file into a tree of nodes. Instantiate parses and expands the XML and hands the
 * root element to Build, which finds the tag's maker in Makers, sets name and placement, builds
 * the child nodes by recursion and then lets the maker add the element's components. The steps for
 * one element share a single Attributes object that remembers what was read, so leftovers can be
 * refused at the end. An error during Build destroys the half-built tree before it reaches the
 * caller.
 */
#include "engine/view/Views.h"

#include <map>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/base/Error.h"
#include "engine/gfx/Clip.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Particles.h"
#include "engine/gfx/Shine.h"
#include "engine/gfx/Text.h"
#include "engine/system/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/view/Expander.h"
#include "engine/view/Meant.h"

namespace engine::Views {
namespace {

template <class T>
void Give(Node& node, const Attributes& attributes) {
  node.Add<T>()->Read(attributes);
}

// Any element may show a sprite or a colour behind its children; one that takes taps needs some graphic.
void GiveSurface(Node& node, const Attributes& attributes, bool takesTaps) {
  const bool isSeen = attributes.Has("sprite") || attributes.Has("color");
  // The attribute overrides the maker's default both ways: it can make a plain Node take taps, or
  // keep this step from turning them on for a Button.
  takesTaps = attributes.GetBool("taps", takesTaps);
  if (isSeen) Give<Image>(node, attributes);
  if (takesTaps) node.GetOrAdd<Graphic>()->SetTakesTaps(true);
}

void MakeNode(Node& node, const Attributes& attributes) { GiveSurface(node, attributes, false); }

template <class T>
void MakeGraphic(Node& node, const Attributes& attributes) {
  Give<T>(node, attributes);
  if (attributes.Has("fit")) Give<ContentFitter>(node, attributes);
}

template <class T>
void MakeGroup(Node& node, const Attributes& attributes) {
  GiveSurface(node, attributes, false);
  Give<T>(node, attributes);
}

template <class T>
void MakeControl(Node& node, const Attributes& attributes) {
  GiveSurface(node, attributes, true);
  Give<T>(node, attributes);
}

template <class T>
void MakeScroller(Node& node, const Attributes& attributes) {
  MakeControl<T>(node, attributes);
  node.Add<Clip>();
}

// Unlike the other controls, a slider takes taps only if "interactable" or "taps" asks for it, so
// one that merely shows progress lets them be.
void MakeSlider(Node& node, const Attributes& attributes) {
  GiveSurface(node, attributes, attributes.GetBool("interactable", false));
  Give<Slider>(node, attributes);
}

// A tag without an entry here is refused by Build. Particles goes straight to Give, so it gets no
// surface and no ContentFitter.
const std::map<std::string_view, void (*)(Node&, const Attributes&)> Makers{
    {"Node", MakeNode},
    {"Image", MakeGraphic<Image>},
    {"Text", MakeGraphic<Text>},
    {"Particles", Give<Particles>},
    {"Button", MakeControl<Button>},
    {"Toggle", MakeControl<Toggle>},
    {"Input", MakeControl<TextInput>},
    {"Slider", MakeSlider},
    {"Row", MakeGroup<RowLayout>},
    {"Column", MakeGroup<ColumnLayout>},
    {"Grid", MakeGroup<GridLayout>},
    {"Scroll", MakeScroller<ScrollView>},
    {"List", MakeScroller<RecycleList>},
};

// "top", "bottom left", "fill", "top wide"...
void ReadAnchor(Node& node, const Attributes& attributes) {
  // Both corners start at the centre, and each word changes one axis or both. "top" gives (0.5, 1)
  // for both corners; "top wide" gives (0, 1) to (1, 1), a line along the upper edge. Later words
  // win on the same axis, so "wide left" ends up as plain "left".
  Vec2 min{0.5f}, max{0.5f};
  for (const std::string& word : Strings::Words(attributes.GetString("anchor"))) {
    if (word == "left" || word == "right") {
      min.x = max.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      min.y = max.y = word == "top";
    } else if (word == "wide" || word == "tall" || word == "fill") {
      if (word != "tall") min.x = 0, max.x = 1;
      if (word != "wide") min.y = 0, max.y = 1;
    } else {
      attributes.Reject("anchor", "left, right, top, bottom, wide, tall or fill");
    }
  }
  node.SetAnchors(min, max);
}

void ReadPlacement(Node& node, const Attributes& attributes) {
  ReadAnchor(node, attributes);
  const bool stretches = node.AnchorMin() != node.AnchorMax();
  // Corners that differ on either axis make the default 0 on both axes, so "top wide" without a
  // size has no height of its own.
  node.SetSizeDelta(attributes.GetVec2("size", Vec2(stretches ? 0 : 100)));
  node.SetAnchoredPosition(attributes.GetVec2("at", Vec2(0)));
  node.SetPivot(attributes.GetVec2("pivot", Vec2(0.5f)));
  node.SetScale(attributes.GetVec2("scale", Vec2(1)));
  node.SetRotation(attributes.GetFloat("rotation", 0));
  node.SetAlpha(attributes.GetFloat("alpha", 1));
  node.SetScope(attributes.GetBool("scope", false));
  node.SetBlocksTaps(attributes.GetBool("blocks", true));
  // Has is asked, not the value: order="0" leaves the offset at 0 but still switches the hit test
  // on.
  if (attributes.Has("order")) {
    node.SetSortingOffset(attributes.GetInt("order", 0));
    node.SetHitTest(true);
  }
  if (attributes.GetBool("clip", false)) node.Add<Clip>();
  if (!attributes.GetBool("layout", true)) node.Add<IgnoreLayout>();
  if (attributes.Has("overlap")) {
    if (attributes.GetString("overlap") != "meant") attributes.Reject("overlap", "meant");
    node.Add<MeantOverlap>();
  }
}

// Adds the place to an error that has none, such as a missing sprite's.
template <class Step>
void At(const Element& element, Step step) {
  try {
    step();
  } catch (const Error& error) {
    // An error from a file already starts with its place under "views/"; adding another would name
    // two places.
    if (std::string_view(error.what()).starts_with("views/")) throw;
    throw Error("{}: {}", *element.source, error.what());
  }
}

// These two become components of the node whose element holds them.
bool IsComponent(const Element& element) { return element.tag == "Clip" || element.tag == "Shine"; }

void GiveComponent(Node& node, const Element& element) {
  if (element.tag == "Clip") {
    // Several Clip elements in one node share a single Animator, which the first of them adds.
    return node.GetOrAdd<Animator>()->AddClip(std::make_shared<AnimationClip>(AnimationClip::From(element)));
  }
  const Attributes attributes = element.ReadAttributes();
  Give<Shine>(node, attributes);
  attributes.RejectUnread();
}

// Answers whether the node is to be active; it stays inactive until it is whole.
bool Build(Node& node, const Element& element) {
  const auto maker = Makers.find(element.tag);
  if (maker == Makers.end()) throw Error("{}: unknown element or kit piece {}", *element.source, element.tag);
  const Attributes attributes = element.ReadAttributes();
  // The node is switched off before anything is added, and the caller applies the returned state
  // once Build is through.
  node.SetActive(false);
  node.SetName(attributes.GetString("name", node.Name()));
  node.SetSource(element.source);
  ReadPlacement(node, attributes);

  for (const Element& part : element.children) {
    if (IsComponent(part)) continue;
    const Ref<Node> child = Node::Create("", &node);
    child->SetActive(Build(*child, part));
  }
  // The maker runs after the children exist, so its components can find them while reading. Clip
  // and Shine parts follow, when the node's own components are in place.
  At(element, [&] { maker->second(node, attributes); });
  for (const Element& part : element.children) {
    if (IsComponent(part)) At(part, [&] { GiveComponent(node, part); });
  }
  // This must be read before RejectUnread, which would otherwise refuse "active" as unknown; the
  // same goes for whatever the maker reads.
  const bool isActive = attributes.GetBool("active", true);
  attributes.RejectUnread();
  return isActive;
}

}  // namespace

Ref<Node> Instantiate(const std::string& path, const NodeRef& parent) {
  const Element view = Expand(Element::Parse("views/" + path + ".xml"));
  const Ref<Node> root = Node::Create("", parent);
  try {
    const bool isActive = Build(*root, view);
    // Set after Build, so the file's name wins over the root's "name" attribute. For "UI/ShopUI"
    // the slash is at 2 and the name starts at 3; without a slash, npos + 1 wraps to 0 and the
    // whole path is kept.
    root->SetName(path.substr(path.rfind('/') + 1));
    root->SetActive(isActive);
  } catch (...) {
    root->Destroy();
    throw;
  }
  return root;
}

}  // namespace engine::Views
