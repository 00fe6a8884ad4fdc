#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/Sprite.h"

namespace engine {

// A sprite's SVG, reduced to what the rasteriser understands: nested sprites are expanded, and every gradient
// in use is defined ahead of the shapes.
struct SvgDrawing {
  Vec2 size{0};
  Borders borders;
  std::string gradients;
  // They fill the box from the origin to `size`.
  std::string shapes;

  static std::string ResourceOf(std::string_view sprite);
  // Throws, naming the file and line.
  static SvgDrawing Load(std::string_view sprite);
};

}  // namespace engine
