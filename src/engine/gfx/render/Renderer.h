#pragma once

#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "engine/gfx/render/RasterCache.h"
#include "engine/gfx/render/Shape.h"
#include "engine/gfx/render/Viewport.h"

namespace engine {

// Turns the scene into shapes, frame after frame, and says where they differ from the frame before.
class Renderer {
 public:
  // What becomes of a sprite whose scale is changing: it borrows a nearby size until it rests, or it is
  // rasterised for this very frame.
  enum class Scaling { Fast, Exact };

  explicit Renderer(Scaling scaling = Scaling::Fast) : scaling_(scaling) {}

  // Answers the regions to paint again, which do not overlap: none for a still screen.
  std::vector<PixelRect> Update(const Viewport& viewport);
  std::span<const Shape> Shapes() const { return shapes_; }
  const RasterCache& Cache() const { return cache_; }

 private:
  // An artwork and its size in pixels, unrounded.
  using Showing = std::tuple<uint64_t, float, float>;

  Shape Resolve(const DrawCommand& command);
  bool ChooseBitmap(const DrawCommand& command, Vec2 shownPixels, bool isUpright, Shape& shape);

  Scaling scaling_;
  Viewport viewport_{PixelSize(0)};
  RasterCache cache_;
  DrawList list_, lastList_;
  std::vector<Shape> shapes_;
  // Those that had to borrow a size, in this frame and in the last.
  std::set<Showing> borrowers_, lastBorrowers_;
};

}  // namespace engine
