#pragma once

#include <optional>

#include "engine/gfx/art/Artwork.h"

namespace engine {

// A PNG or JPEG file, kept compressed: only the sizes shown take up pixels.
class EncodedArtwork : public Artwork {
 public:
  EncodedArtwork(const std::string& name, std::string bytes);

  Bitmap Rasterise(PixelSize size) const override;
  void Prepare() const override;

 private:
  Bitmap Decoded() const;

  std::string bytes_;
  // Once prepared, the whole picture, so that each size shown only resizes it.
  mutable std::optional<Bitmap> decoded_;
};

}  // namespace engine
