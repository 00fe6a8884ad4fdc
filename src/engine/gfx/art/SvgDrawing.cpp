/*
 * Loads a sprite's SVG and flattens it into two strings, gradient definitions and shapes. SvgFile
 * parses one file and answers for its geometry, while Flattener walks the elements, following each
 * use into the same file or another sprite. Opacity is multiplied on the way down and written on
 * the shapes themselves. Gradients are defined when a reference to them is first met, under ids
 * unique to the drawing. Anything that cannot be drawn throws an error with the path and line.
 */
#include "engine/gfx/art/SvgDrawing.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/system/Resources.h"

namespace engine {
namespace {

constexpr std::string_view SharedGradients = "gradients";
constexpr int DeepestNesting = 32;
const std::set<std::string_view> Shapes = {"path", "rect",     "circle", "ellipse",
                                           "line", "polyline", "polygon"};
// Skipped as children of a group. A symbol can still be drawn through a use, and gradients are
// defined on demand.
const std::set<std::string_view> Undrawn = {"defs",     "symbol",         "title",         "desc",
                                            "metadata", "linearGradient", "radialGradient"};
const std::set<std::string_view> Coordinates = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
// The rasteriser does not multiply nested opacities, so that is done here.
const std::set<std::string_view> Unforwarded = {"opacity", "id"};

// Commas count as spaces, so "0,0 40,30" gives four numbers. Reading stops at the first piece that
// is not a number, so callers check the count.
std::vector<float> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<float>(stream), std::istream_iterator<float>()};
}

std::string_view Href(pugi::xml_node element) {
  return element.attribute(element.attribute("href") ? "href" : "xlink:href").value();
}

// One parsed file. The text is kept beside the document because errors count its newlines to find
// the line.
class SvgFile {
 public:
  explicit SvgFile(std::string_view sprite)
      : path_(SvgDrawing::ResourceOf(sprite)), text_(Resources::Read(path_)) {
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result) RejectAt(result.offset, result.description());
    if (!Root()) RejectAt(0, "expected an <svg> element");
  }

  const std::string& Path() const { return path_; }
  pugi::xml_node Root() const { return document_.child("svg"); }
  // Answers a null node if no element has the id, which callers test for.
  pugi::xml_node Find(std::string_view id) const {
    return Root().find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
  }

  Rect ViewBox() const {
    const std::vector<float> box = Numbers(Root().attribute("viewBox").value());
    // A viewBox of "10 20 100 50" runs from (10, 20) to (110, 70). Without four numbers, the width
    // and height give a box from the origin.
    const Rect rect = box.size() == 4 ? Rect{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}}
                                      : Rect{Vec2(0), SizeOf(Root(), Vec2(0))};
    if (rect.IsEmpty()) Reject(Root(), "expected a viewBox, or a width and a height");
    return rect;
  }
  // A missing width or height is taken from the view box, each on its own.
  Vec2 Size() const { return SizeOf(Root(), ViewBox().Size()); }

  Borders Slice() const {
    if (!Root().attribute("data-slice")) return {};
    const std::vector<float> n = Numbers(Root().attribute("data-slice").value());
    if (n.size() != 1 && n.size() != 4) Reject(Root(), "data-slice: expected one number or four");
    // One number serves all four sides.
    const Borders borders = n.size() == 1 ? Borders{n[0], n[0], n[0], n[0]} : Borders{n[0], n[1], n[2], n[3]};
    if (std::ranges::min(n) < 0 || borders.left + borders.right > Size().x ||
        borders.top + borders.bottom > Size().y) {
      Reject(Root(), "data-slice: expected borders that fit the sprite");
    }
    return borders;
  }

  static Vec2 SizeOf(pugi::xml_node element, Vec2 fallback) {
    return {element.attribute("width").as_float(fallback.x),
            element.attribute("height").as_float(fallback.y)};
  }

  [[noreturn]] void Reject(pugi::xml_node element, std::string_view reason) const {
    RejectAt(element.offset_debug(), reason);
  }

 private:
  [[noreturn]] void RejectAt(ptrdiff_t offset, std::string_view reason) const {
    const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
    throw Error("{}:{}: {}", path_, 1 + std::count(text_.begin(), end, '\n'), reason);
  }

  std::string path_;
  std::string text_;
  pugi::xml_document document_;
};

// Loaded at the first call and then kept for all drawings. Null if there is no such resource.
const SvgFile* SharedFile() {
  static const auto file = Resources::Exists(SvgDrawing::ResourceOf(SharedGradients))
                               ? std::make_unique<SvgFile>(SharedGradients)
                               : nullptr;
  return file.get();
}

// Appends to one drawing through mutual recursion: Add picks the kind of element, and groups, uses
// and nested files lead back to it. The opacity passed down is the product of those above.
class Flattener {
 public:
  explicit Flattener(SvgDrawing& drawing) : drawing_(drawing) {}

  // Fits the file's view box into `box`, keeping its aspect.
  void AddFile(const SvgFile& file, const Rect& box, float opacity, int depth) {
    const Rect view = file.ViewBox();
    const float scale = std::min(box.Size().x / view.Size().x, box.Size().y / view.Size().y);
    // Centres the view in the box. A 100 by 50 view at the origin in a 200 by 200 box gets scale 2
    // and shift (100, 100) - (50, 25) * 2 = (0, 50).
    const Vec2 shift = box.Centre() - view.Centre() * scale;
    drawing_.shapes +=
        fmt::format(R"svg(<g transform="matrix({0:f} 0 0 {0:f} {1:f} {2:f})">)svg", scale, shift.x, shift.y);
    // AddGroup does not read the group's own opacity, so the root's is multiplied in here.
    AddGroup(file, file.Root(), opacity * file.Root().attribute("opacity").as_float(1), depth);
    drawing_.shapes += "</g>";
  }

 private:
  void Add(const SvgFile& file, pugi::xml_node element, float opacity, int depth) {
    // Each child, use and nested file adds to the depth, so a sprite that reaches itself ends here
    // instead of recursing forever. Deep plain nesting counts too.
    if (depth > DeepestNesting) file.Reject(element, "expected a sprite that does not use itself");
    const std::string_view name = element.name();
    // A shape at 0.5 inside a group at 0.5 is written with 0.25.
    opacity *= element.attribute("opacity").as_float(1);
    if (name == "g" || name == "symbol") return AddGroup(file, element, opacity, depth);
    if (name == "use") return AddUse(file, element, opacity, depth);
    if (!Shapes.contains(name)) file.Reject(element, fmt::format("<{}> cannot be drawn", name));
    drawing_.shapes += fmt::format(R"(<{} opacity="{:f}"{}/>)", name, opacity, AttributesOf(file, element));
  }

  void AddGroup(const SvgFile& file, pugi::xml_node group, float opacity, int depth) {
    drawing_.shapes += fmt::format("<g{}>", AttributesOf(file, group));
    for (const pugi::xml_node child : group.children()) {
      if (child.type() != pugi::node_element || Undrawn.contains(child.name())) continue;
      Add(file, child, opacity, depth + 1);
    }
    drawing_.shapes += "</g>";
  }

  void AddUse(const SvgFile& file, pugi::xml_node use, float opacity, int depth) {
    const std::string_view href = Href(use);
    // Two groups, so that the use's own transform applies outside the shift by its x and y.
    drawing_.shapes +=
        fmt::format(R"svg(<g{}><g transform="translate({:f} {:f})">)svg", AttributesOf(file, use),
                    use.attribute("x").as_float(), use.attribute("y").as_float());
    if (const pugi::xml_node own = href.starts_with('#') ? file.Find(href.substr(1)) : pugi::xml_node()) {
      Add(file, own, opacity, depth + 1);
    } else if (Resources::Exists(SvgDrawing::ResourceOf(href))) {
      const SvgFile nested(href);
      // The use's width and height set the box, with the nested sprite's own size for whichever is
      // missing.
      AddFile(nested, {Vec2(0), SvgFile::SizeOf(use, nested.Size())}, opacity, depth + 1);
    } else {
      file.Reject(use, fmt::format("there is no \"{}\" to use", href));
    }
    drawing_.shapes += "</g></g>";
  }

  std::string AttributesOf(const SvgFile& file, pugi::xml_node element) {
    constexpr std::string_view Url = "url(#";
    std::string all;
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (Unforwarded.contains(attribute.name())) continue;
      std::string value = attribute.value();
      // Swaps each referenced id for the drawing's, as "url(#sky)" to "url(#g0)". The search
      // resumes at the new id, which holds no further match.
      for (size_t at = value.find(Url); at != std::string::npos; at = value.find(Url, at)) {
        at += Url.size();
        const size_t length = value.find(')', at) - at;
        value.replace(at, length, UseGradient(file, element, value.substr(at, length)));
      }
      all += fmt::format(R"( {}="{}")", attribute.name(), value);
    }
    return all;
  }

  // Answers the id that it has in the drawing, where those of different files must not clash.
  std::string UseGradient(const SvgFile& file, pugi::xml_node user, const std::string& id) {
    // The file's own element wins over a shared one with the same id. With no shared file the
    // lookup stays here, and the null gradient is rejected below.
    const SvgFile& home = file.Find(id) || !SharedFile() ? file : *SharedFile();
    const pugi::xml_node gradient = home.Find(id);
    if (!std::string_view(gradient.name()).ends_with("Gradient")) {
      file.Reject(user, fmt::format("there is no gradient \"{}\"", id));
    }
    // The path in the key keeps equal ids from different files apart, and a gradient used twice is
    // defined once. The entry exists before Define runs, so gradients that refer to each other in
    // a circle do not recurse endlessly.
    const auto [entry, isNew] = ids_.try_emplace(home.Path() + '#' + id, fmt::format("g{}", ids_.size()));
    if (isNew) Define(home, gradient, entry->second);
    return entry->second;
  }

  void Define(const SvgFile& file, pugi::xml_node gradient, const std::string& id) {
    // A missing gradientUnits counts as relative to the shape's box.
    const bool isRelative = gradient.attribute("gradientUnits").value() != std::string_view("userSpaceOnUse");
    // Built apart from the drawing, because defining the base gradient below appends to
    // drawing_.gradients in the meantime. The base thus comes out whole and ahead of this one.
    std::string text = fmt::format(R"(<{} id="{}")", gradient.name(), id);
    if (const std::string_view base = Href(gradient); base.starts_with('#')) {
      text += fmt::format(R"( xlink:href="#{}")", UseGradient(file, gradient, std::string(base.substr(1))));
    }
    for (const pugi::xml_attribute attribute : gradient.attributes()) {
      const std::string_view name = attribute.name(), value = attribute.value();
      if (name == "id" || name.ends_with("href")) continue;
      // The rasteriser takes a share of the shape's box only as a percentage.
      const bool isShare = isRelative && Coordinates.contains(name) && !value.ends_with('%');
      // A relative x2 of 0.25 becomes "25.000000%".
      text += isShare ? fmt::format(R"( {}="{:f}%")", name, attribute.as_float() * 100)
                      : fmt::format(R"( {}="{}")", name, value);
    }
    text += '>';
    for (const pugi::xml_node stop : gradient.children("stop")) {
      text += fmt::format(R"(<stop{}/>)", AttributesOf(file, stop));
    }
    drawing_.gradients += fmt::format("{}</{}>", text, gradient.name());
  }

  SvgDrawing& drawing_;
  // From path and id in the file to the id in the drawing.
  std::map<std::string, std::string> ids_;
};

}  // namespace

std::string SvgDrawing::ResourceOf(std::string_view sprite) { return fmt::format("sprites/{}.svg", sprite); }

SvgDrawing SvgDrawing::Load(std::string_view sprite) {
  const SvgFile file(sprite);
  SvgDrawing drawing{file.Size(), file.Slice()};
  // A good viewBox does not rule out a width or height of 0, so the final size is checked as well.
  if (drawing.size.x <= 0 || drawing.size.y <= 0) file.Reject(file.Root(), "expected a size above 0");
  Flattener(drawing).AddFile(file, {Vec2(0), drawing.size}, 1, 0);
  return drawing;
}

}  // namespace engine
