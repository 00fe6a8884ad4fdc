#pragma once

#include <string_view>
#include <vector>

#include "engine/gfx/text/Font.h"
#include "engine/gfx/text/Markup.h"

namespace engine {

struct PlacedGlyph {
  const Glyph* glyph;
  Vec2 pen;
  float size;
  std::optional<Color> color;
  GlyphBox cell;
};

// Breaks a text into lines and places its glyphs. A width or height of 0 sets no limit.
class TextLayout {
 public:
  TextLayout(std::string_view text, const TextStyle& style);

  // At the full font size.
  Vec2 Measure(float maxWidth) const;
  // What best fit multiplies the font size by.
  float FitScale(Vec2 box) const;
  // Around the centre of the box.
  std::vector<PlacedGlyph> Place(Vec2 box, float scale) const;

 private:
  struct Letter : StyledCharacter {
    const Glyph* glyph;
    // With the kerning towards the next.
    float advance;
  };
  struct Line {
    size_t begin, end;
    // Without trailing blanks.
    float width;
    float fontSize;
    bool splitsWord;
  };

  std::vector<Line> BreakLines(float maxWidth) const;
  Line NextLine(size_t begin, float maxWidth) const;
  Line MakeLine(size_t begin, size_t end, bool splitsWord) const;
  Vec2 Extent(const std::vector<Line>& lines) const;
  bool Fits(Vec2 box) const;

  TextStyle style_;
  std::vector<Letter> letters_;
};

}  // namespace engine
