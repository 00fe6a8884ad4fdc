#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/render/PixelRect.h"

namespace engine {

// A draw command worked out in pixels: all that a painter needs.
struct Shape {
  enum class Kind {
    // Fills its bounds, the bitmap pixel for pixel.
    Aligned,
    // Scaled, turned or mirrored.
    Free,
    Mesh,
  };

  Kind kind = Kind::Aligned;
  // None for a flat colour.
  std::shared_ptr<const Bitmap> bitmap;
  Color color;
  // It touches no pixel outside these; they include its clip.
  PixelRect bounds;
  // From the corners of the sprite, as in WholeSprite.
  Transform toPixels;
  Rect part = WholeSprite;
  std::vector<Vertex> vertices;

  bool IsOpaque() const { return kind == Kind::Aligned && color.a >= 1 && (!bitmap || bitmap->IsOpaque()); }
  bool operator==(const Shape&) const = default;
};

}  // namespace engine
