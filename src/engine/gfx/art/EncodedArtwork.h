#pragma once

#include "engine/gfx/art/Artwork.h"

namespace engine {

// A PNG or JPEG file, kept compressed: only the sizes shown take up pixels.
class EncodedArtwork : public Artwork {
 public:
  EncodedArtwork(const std::string& name, std::string bytes);

  Bitmap Rasterise(PixelSize size) const override;

 private:
  std::string bytes_;
};

}  // namespace engine
