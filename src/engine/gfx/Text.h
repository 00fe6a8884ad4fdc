#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Graphic.h"
#include "engine/gfx/TextStyle.h"

namespace engine {

// UTF-8 text, with <color=#RRGGBB>, <size=40> and <b> markup. Any other tag shows as written.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetText(char letter) { SetText(std::string(1, letter)); }
  template <std::integral Number>
  void SetText(Number number) {
    SetText(std::to_string(number));
  }
  // As a reader sees it, without the markup.
  std::string PlainText() const;

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return style_.fontSize; }
  void SetFontSize(float size);
  void SetOutlineColor(Color color);

  // The font size after best fit.
  float ShownFontSize() const;
  // In text order, around the node's pivot.
  std::vector<GlyphBox> GlyphBoxes() const;

  void Draw(DrawList& list, const Rect& rect) const override;
  // At the full font size.
  Vec2 PreferredSize(float maxWidth) const override;

  // As Graphic, and: text="Two\nlines"  fontSize="44"  weight="bold|heavy"  align="left|centre|right"
  //   valign="top|middle|bottom"  lineSpacing="1.1"  wrap="false"  bestFit="false"  minFontSize="30"
  //   markup="false"  outline="4"  outlineColor="ink"  shadow="4"  shadowColor="ink 0.3"
  void Read(const Attributes& attributes) override;

 private:
  struct Shaped;
  struct Measured;

  const Shaped& ShapedFor(Vec2 size) const;

  std::string text_;
  TextStyle style_;
  mutable std::shared_ptr<const Shaped> shaped_;
  mutable std::shared_ptr<Measured> measured_;
};

}  // namespace engine
