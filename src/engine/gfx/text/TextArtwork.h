#pragma once

#include "engine/gfx/art/Artwork.h"
#include "engine/gfx/text/TextLayout.h"

namespace engine {

// A whole text as one picture, so that it fades as one with its outline and shadow.
class TextArtwork : public Artwork {
 public:
  // The ink of the glyphs, with room for outline and shadow; empty when there is none.
  static Rect BoundsOf(const std::vector<PlacedGlyph>& glyphs, const TextStyle& style);

  TextArtwork(std::vector<PlacedGlyph> glyphs, const Rect& bounds, const TextStyle& style, Color color);

  Bitmap Rasterise(PixelSize size) const override;
  bool CostsByArea() const override { return false; }

 private:
  Bitmap DrawLetters(PixelSize size) const;

  std::vector<PlacedGlyph> glyphs_;
  Rect bounds_;
  TextStyle style_;
  Color color_;
};

}  // namespace engine
