/*
 * Turns a placed text into one bitmap. BoundsOf works out how much canvas the ink needs; Rasterise
 * later paints the kept glyphs at whatever pixel size is asked. It works in layers on a single
 * bitmap, from front to back: letters, then the outline beneath them, then the shadow beneath
 * both, so the order decides what casts the shadow. Glyph positions have y pointing up while
 * bitmap rows run down.
 */
#include "engine/gfx/text/TextArtwork.h"

namespace engine {
namespace {

// In canvas units: room for smooth edges, and for the baseline's move to a whole pixel.
constexpr float Margin = 4;

// Clips the glyph to the bitmap, yet indexes its values from its own origin: with an origin of -3
// and a width of 10, x runs from 0 to 6 and reads values 3 to 9. A glyph wholly outside leaves
// both loops empty.
void Stamp(Bitmap& target, const GlyphCoverage& coverage, Pixel color) {
  const PixelSize from = glm::max(coverage.origin, 0);
  const PixelSize to = glm::min(coverage.origin + coverage.size, target.Size());
  for (int y = from.y; y < to.y; ++y) {
    const uint8_t* values =
        coverage.values.data() + static_cast<ptrdiff_t>(y - coverage.origin.y) * coverage.size.x;
    Pixel* row = target.Row(y);
    for (int x = from.x; x < to.x; ++x) {
      row[x] = Pixels::Over(Pixels::Scale(color, Pixels::WeightOf(values[x - coverage.origin.x])), row[x]);
    }
  }
}

// Spreads each inked pixel into a disc. One that is partly covered holds an edge that lies further in.
std::vector<float> Dilate(const Bitmap& bitmap, float radius) {
  const PixelSize size = bitmap.Size();
  // Far enough: a disc's own radius is at most radius + 1, so one pixel beyond the reach its cover
  // would be 0 or less.
  const int reach = static_cast<int>(std::ceil(radius));
  std::vector<float> distances;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) distances.push_back(glm::length(Vec2(dx, dy)));
  }

  std::vector<float> spread(static_cast<size_t>(size.x) * size.y);
  const auto addDisc = [&](int x, int y, float ownRadius) {
    for (int row = std::max(y - reach, 0); row <= std::min(y + reach, size.y - 1); ++row) {
      const float* distance = distances.data() + static_cast<ptrdiff_t>(row - y + reach) * (2 * reach + 1);
      float* cover = spread.data() + static_cast<ptrdiff_t>(row) * size.x;
      for (int column = std::max(x - reach, 0); column <= std::min(x + reach, size.x - 1); ++column) {
        // The largest cover wins, so that overlapping discs do not add up. An opaque pixel with
        // radius 2 has an own radius of 3: at distance 2 it gives 1, at distance 2.83 only 0.17.
        // Near the centre the value exceeds 1, and AddOutline clamps it.
        cover[column] = std::max(cover[column], ownRadius - distance[column - x + reach]);
      }
    }
  };
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (const uint32_t alpha = Pixels::Alpha(bitmap.Row(y)[x])) addDisc(x, y, radius + alpha / 255.f);
    }
  }
  return spread;
}

void AddOutline(Bitmap& bitmap, float radius, Pixel color) {
  // Must be complete before the first pixel changes, or the outline would spread from itself.
  const std::vector<float> spread = Dilate(bitmap, radius);
  for (size_t i = 0; Pixel & pixel : bitmap.All()) {
    const auto weight = static_cast<uint32_t>(Clamp01(spread[i++]) * Pixels::Whole);
    pixel = Pixels::Over(pixel, Pixels::Scale(color, weight));
  }
}

// Sampling between pixels softens it.
void AddShadow(Bitmap& bitmap, float drop, Pixel color) {
  // The copy keeps the shadow from being cast again by rows that already have one.
  const Bitmap shape = bitmap;
  for (int y = 0; y < bitmap.Size().y; ++y) {
    Pixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Size().x; ++x) {
      // With a drop of 3, row 10 looks up height 7.5, so the shape reappears lower down.
      const uint32_t cover = Pixels::Alpha(shape.Sample(x + 0.5f, y + 0.5f - drop));
      row[x] = Pixels::Over(row[x], Pixels::Scale(color, Pixels::WeightOf(cover)));
    }
  }
}

}  // namespace

Rect TextArtwork::BoundsOf(const std::vector<PlacedGlyph>& glyphs, const TextStyle& style) {
  Rect bounds;
  for (const PlacedGlyph& placed : glyphs) {
    if (placed.glyph->ink.IsEmpty()) continue;
    const Rect ink{placed.pen + placed.glyph->ink.min * placed.size,
                   placed.pen + placed.glyph->ink.max * placed.size};
    bounds = bounds.IsEmpty() ? ink : Rect{glm::min(bounds.min, ink.min), glm::max(bounds.max, ink.max)};
  }
  // Returned without padding, so that a text of blanks still shows as empty.
  if (bounds.IsEmpty()) return bounds;
  // On a grid, so that texts of one row round to the same baseline whatever their letters.
  const float padding = Margin + style.outlineWidth;
  // The shadow falls, so only the lower edge makes room for it. With a lowest ink of -13, an
  // outline of 2 and a drop of 3, the edge is -22, which the grid takes down to -24.
  return {glm::floor((bounds.min - padding - Vec2(0, style.shadowDrop)) / Margin) * Margin,
          glm::ceil((bounds.max + padding) / Margin) * Margin};
}

TextArtwork::TextArtwork(std::vector<PlacedGlyph> glyphs, const Rect& bounds, const TextStyle& style,
                         Color color)
    : Artwork("text", bounds.Size()),
      glyphs_(std::move(glyphs)),
      bounds_(bounds),
      style_(style),
      color_(color) {}

Bitmap TextArtwork::DrawLetters(PixelSize size) const {
  const Vec2 scale = Vec2(size) / Size();
  Bitmap bitmap(size);
  for (const PlacedGlyph& placed : glyphs_) {
    if (placed.glyph->ink.IsEmpty()) continue;
    // Only the height is rounded: letters of a line share a pixel row, while their spacing keeps
    // its fractions.
    const Vec2 pen((placed.pen.x - bounds_.min.x) * scale.x,
                   std::round((bounds_.max.y - placed.pen.y) * scale.y));
    Stamp(bitmap, Font::Rasterise(*placed.glyph, scale * placed.size, pen),
          Pixels::From(placed.color.value_or(color_)));
  }
  return bitmap;
}

Bitmap TextArtwork::Rasterise(PixelSize size) const {
  // Outline and shadow are styled in canvas units, and this brings them to pixels.
  const float scale = size.y / Size().y;
  Bitmap bitmap = DrawLetters(size);
  if (style_.outlineWidth > 0)
    AddOutline(bitmap, style_.outlineWidth * scale, Pixels::From(style_.outlineColor));
  if (style_.shadowDrop > 0) AddShadow(bitmap, style_.shadowDrop * scale, Pixels::From(style_.shadowColor));
  return bitmap;
}

}  // namespace engine
