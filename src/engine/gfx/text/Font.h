#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <stb_truetype.h>

#include "engine/gfx/TextStyle.h"
#include "engine/gfx/art/Bitmap.h"

namespace engine {

class Font;

// Its measures are in ems, from the pen on the baseline, y up.
struct Glyph {
  const Font* font = nullptr;
  int index = 0;
  float advance = 0;
  Rect ink;
  // The ink in the font's own units, whole, as the rasteriser rounds from it; none for a space.
  bool hasBox = false;
  glm::ivec2 low{0}, high{0};
};

// How much of each pixel a glyph covers.
struct GlyphCoverage {
  PixelSize origin{0}, size{0};
  std::vector<uint8_t> values;
};

class Font {
 public:
  // From the fallback font when that weight lacks the character.
  static const Glyph& Find(FontWeight weight, char32_t character);
  static float Kerning(const Glyph& left, const Glyph& right);
  // `pen` is in pixels, y down.
  static GlyphCoverage Rasterise(const Glyph& glyph, Vec2 pixelsPerEm, Vec2 pen);

  Font(const Font&) = delete;

 private:
  explicit Font(std::string_view resource);

  static Font& Of(FontWeight weight);
  const Glyph& GlyphOf(char32_t character);
  // Read once, as a text draws the same letters many times.
  std::vector<stbtt_vertex>& ShapeOf(int index) const;

  std::string bytes_;
  stbtt_fontinfo info_{};
  float emsPerUnit_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  mutable std::unordered_map<int, float> kernings_;
  mutable std::unordered_map<int, std::vector<stbtt_vertex>> shapes_;
};

}  // namespace engine
