#pragma once

#include "engine/gfx/art/Bitmap.h"

namespace engine {

// From min up to but not including max, y down.
struct PixelRect {
  PixelSize min{0}, max{0};

  // Of the pixels whose centres lie in it.
  static PixelRect Nearest(const Rect& rect) { return {Whole(rect.min + 0.5f), Whole(rect.max + 0.5f)}; }
  static PixelRect Around(const Rect& rect) { return {Whole(rect.min) - 1, Whole(rect.max) + 2}; }

  PixelSize Size() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Covers(const PixelRect& other) const { return Intersection(other) == other; }
  PixelRect Intersection(const PixelRect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  PixelRect Union(const PixelRect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  bool operator==(const PixelRect&) const = default;

 private:
  static PixelSize Whole(Vec2 point) {
    constexpr float Far = 1e6f;
    return glm::floor(glm::clamp(point, -Far, Far));
  }
};

}  // namespace engine
