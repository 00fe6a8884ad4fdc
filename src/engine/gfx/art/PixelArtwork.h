#pragma once

#include "engine/gfx/art/Artwork.h"

namespace engine {

// Pixels held in memory; one is one canvas unit.
class PixelArtwork : public Artwork {
 public:
  explicit PixelArtwork(Bitmap bitmap) : Artwork("", bitmap.Size()), bitmap_(std::move(bitmap)) {}

  Bitmap Rasterise(PixelSize size) const override { return bitmap_.Resized(size); }

 private:
  Bitmap bitmap_;
};

}  // namespace engine
