#pragma once

#include <span>
#include <vector>

#include "engine/gfx/render/Shape.h"

namespace engine {

// Paints shapes with the processor alone. SDL's own software triangles are slow, and do not filter.
class SoftwarePainter {
 public:
  explicit SoftwarePainter(Bitmap& target) : target_(target), row_(target.Size().x) {}

  // Replaces all that is in the region.
  void Paint(std::span<const Shape> shapes, const PixelRect& region);

 private:
  void PaintAligned(const Shape& shape, const PixelRect& area);
  void PaintFree(const Shape& shape, const PixelRect& area);
  void PaintTriangle(const Shape& shape, std::span<const Vertex, 3> corners, const PixelRect& area);

  Bitmap& target_;
  std::vector<Pixel> row_;
};

}  // namespace engine
