#pragma once

#include <cstddef>

#include "engine/base/Math.h"

namespace engine {

enum class FontWeight { Bold, Heavy };
enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 44;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1;
  bool wraps = true;
  // Shrinks the text until it fits its box, but not below minFontSize.
  bool bestFit = true;
  float minFontSize = 12;
  bool hasMarkup = true;
  float outlineWidth = 0;
  Color outlineColor = Color::Hex(0x22335B);
  // How far the shadow drops; 0 for none.
  float shadowDrop = 0;
  Color shadowColor = Color::Hex(0x101A38, 0.35f);

  bool operator==(const TextStyle&) const = default;
};

// The room that one character takes: its advance by the height of its line.
struct GlyphBox {
  // Of the character's first byte in the text, markup included.
  size_t offset = 0;
  int line = 0;
  Rect box;
};

}  // namespace engine
