#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Artwork;

// The margins of a nine-slice that do not stretch.
struct Borders {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Borders&) const = default;
};

// A cheap handle to a picture, which is rasterised when first drawn, at the size shown. May be empty.
//
// An SVG sprite's width and height (or its viewBox) are its native size in canvas units. It may
//   - give nine-slice borders on its root: data-slice="left top right bottom", or one number for all;
//   - nest another sprite: <use href="kit/coin" x="8" y="8" width="48" height="48"/>, with transform and
//   opacity;
//   - fill with any gradient of sprites/gradients.svg: fill="url(#go)".
// The rasteriser knows shapes, paths, strokes and gradients; text, filters, masks and clip paths are errors.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<const Artwork> artwork) : artwork_(std::move(artwork)) {}

  // The resource sprites/<name>.svg, or else pictures/<name>.png. Throws when missing or malformed.
  static Sprite Load(std::string_view name);
  static bool Exists(std::string_view name);
  // From the bytes of a PNG or JPEG file. Throws when they are neither.
  static Sprite Decode(std::string name, std::string bytes);
  // Rows from the top, four bytes a pixel: red, green, blue, alpha.
  static Sprite FromPixels(int width, int height, std::span<const uint8_t> rgba);

  explicit operator bool() const { return artwork_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  // These three give nothing for an empty handle.
  const std::string& Name() const;
  Vec2 NativeSize() const;
  Borders GetBorders() const;

  const Artwork* GetArtwork() const { return artwork_.get(); }
  // Decodes a picture ahead and keeps it, so that its first drawing only resizes it. Costs its pixels.
  void Prepare() const;

 private:
  std::shared_ptr<const Artwork> artwork_;
};

}  // namespace engine
