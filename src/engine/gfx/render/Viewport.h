#pragma once

#include "engine/gfx/render/PixelRect.h"

namespace engine {

// What shows around the canvas, and behind it.
inline constexpr Color NightColor = Color::Hex(0x0C1226);

// The canvas, fitted into the middle of a picture or a window.
class Viewport {
 public:
  explicit Viewport(PixelSize size) : size_(glm::max(size, 1)) {
    const Vec2 room = Vec2(size_) / CanvasSize;
    const Vec2 fitted = glm::max(glm::round(CanvasSize * std::min(room.x, room.y)), 1.f);
    const Vec2 corner = glm::floor((Vec2(size_) - fitted) / 2.f);
    toPixels_ = Transform::From(corner + fitted / 2.f, 0, fitted / CanvasSize * Vec2(1, -1));
  }

  PixelSize Size() const { return size_; }
  PixelRect Whole() const { return {PixelSize(0), size_}; }
  const Transform& ToPixels() const { return toPixels_; }
  Vec2 PixelsPerUnit() const { return {toPixels_.x.x, -toPixels_.y.y}; }
  Vec2 ToCanvas(Vec2 pixel) const { return toPixels_.Inverse()(pixel); }
  bool operator==(const Viewport&) const = default;

 private:
  PixelSize size_;
  Transform toPixels_;
};

}  // namespace engine
