/*
 * Loads fonts through stb_truetype and turns characters into measures, kerning and coverage. A
 * lookup yields a glyph that remembers its font, and the later calls work from that glyph alone.
 * Glyphs, kernings and outlines are each read from the font once and then kept in its maps.
 */
#include "engine/gfx/text/Font.h"

#include "engine/base/Error.h"
#include "engine/system/Resources.h"

namespace engine {

Font::Font(std::string_view resource) : bytes_(Resources::Read(resource)) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
  // The library is not told how long the data is, so a file too short for a header is refused
  // first. `info_` goes on pointing into `bytes_`, which must therefore stay unchanged.
  const int start = bytes_.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
  if (start < 0 || !stbtt_InitFont(&info_, data, start)) throw Error("{}: expected a font", resource);
  // Ems for one font unit: 0.001 in a font with 1000 units to the em.
  emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(&info_, 1);
}

Font& Font::Of(FontWeight weight) {
  if (weight == FontWeight::Heavy) {
    static Font heavy("fonts/heavy.otf");
    return heavy;
  }
  static Font bold("fonts/bold.otf");
  return bold;
}

const Glyph& Font::Find(FontWeight weight, char32_t character) {
  const Glyph& glyph = Of(weight).GlyphOf(character);
  // Index 0 means that the font lacks the character. The fallback's answer is final, even if it is
  // 0 too.
  if (glyph.index != 0) return glyph;
  static Font fallback("fonts/fallback.ttc");
  return fallback.GlyphOf(character);
}

const Glyph& Font::GlyphOf(char32_t character) {
  // References into an unordered_map survive its growth, so glyphs handed out earlier remain
  // valid.
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (!isNew) return entry->second;
  const int index = stbtt_FindGlyphIndex(&info_, static_cast<int>(character));
  int advance = 0;
  glm::ivec2 low(0), high(0);
  stbtt_GetGlyphHMetrics(&info_, index, &advance, nullptr);
  const bool hasBox = stbtt_GetGlyphBox(&info_, index, &low.x, &low.y, &high.x, &high.y) != 0;
  return entry->second = {
             this, index, advance * emsPerUnit_, {Vec2(low) * emsPerUnit_, Vec2(high) * emsPerUnit_}, hasBox,
             low,  high};
}

std::vector<stbtt_vertex>& Font::ShapeOf(int index) const {
  const auto [entry, isNew] = shapes_.try_emplace(index);
  if (isNew) {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info_, index, &vertices);
    entry->second.assign(vertices, vertices + count);
    stbtt_FreeShape(&info_, vertices);
  }
  return entry->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
  if (left.font != right.font) return 0;
  const Font& font = *left.font;
  // Glyph indices fit in 16 bits, so a pair makes one key: 3 and 5 give 196613.
  const auto [entry, isNew] = font.kernings_.try_emplace(left.index << 16 | right.index);
  if (isNew)
    entry->second = stbtt_GetGlyphKernAdvance(&font.info_, left.index, right.index) * font.emsPerUnit_;
  return entry->second;
}

// The pixels that the library's own calls give, from the box and shape kept: those read the font anew
// for each letter, its box twice.
GlyphCoverage Font::Rasterise(const Glyph& glyph, Vec2 pixelsPerEm, Vec2 pen) {
  const Font& font = *glyph.font;
  // Only the fraction of the pen shapes the pixels; its whole part returns in the origin.
  const Vec2 scale = pixelsPerEm * font.emsPerUnit_, shift = glm::fract(pen);
  const auto down = [](float place) { return static_cast<int>(std::floor(place)); };
  const auto up = [](float place) { return static_cast<int>(std::ceil(place)); };
  PixelSize low(0), high(0);
  if (glyph.hasBox) {
    // Rows run down while font units run up, so the glyph's highest point gives the first row.
    // Rounding outwards keeps partly covered pixels: a left side at 1.5 with a shift of 0.25
    // starts at column 1.
    low = {down(glyph.low.x * scale.x + shift.x), down(-glyph.high.y * scale.y + shift.y)};
    high = {up(glyph.high.x * scale.x + shift.x), up(-glyph.low.y * scale.y + shift.y)};
  }
  const PixelSize size = high - low;
  GlyphCoverage coverage{PixelSize(glm::floor(pen)) + low, size};
  coverage.values.resize(static_cast<size_t>(size.x) * size.y);
  if (size.x == 0 || size.y == 0) return coverage;
  std::vector<stbtt_vertex>& shape = font.ShapeOf(glyph.index);
  stbtt__bitmap target{size.x, size.y, size.x, coverage.values.data()};
  stbtt_Rasterize(&target, 0.35f, shape.data(), static_cast<int>(shape.size()), scale.x, scale.y, shift.x,
                  shift.y, low.x, low.y, 1, font.info_.userdata);
  return coverage;
}

}  // namespace engine
