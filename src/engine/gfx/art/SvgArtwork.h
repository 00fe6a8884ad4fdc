/*
 * Holds a drawing already flattened to text, and rasterises it afresh at each size asked for.
 */
#pragma once

#include "engine/gfx/art/Artwork.h"
#include "engine/gfx/art/SvgDrawing.h"

namespace engine {

class SvgArtwork : public Artwork {
 public:
  // The base copies the size before the drawing is moved.
  SvgArtwork(std::string name, SvgDrawing drawing)
      : Artwork(std::move(name), drawing.size, drawing.borders), drawing_(std::move(drawing)) {}

  Bitmap Rasterise(PixelSize size) const override;

 private:
  SvgDrawing drawing_;
};

}  // namespace engine
