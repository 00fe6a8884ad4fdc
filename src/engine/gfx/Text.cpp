/*
 * Lays out text, turns it into a sprite and draws that as one quad. Two caches spare the work:
 * shaped_ holds the picture for the latest box and colour, measured_ the sizes that layouts ask
 * for. Both depend on text and style, so changes to either go through SetText or SetStyle, which
 * drop them; a new colour is noticed by ShapedFor instead.
 */
#include "engine/gfx/Text.h"

#include "engine/gfx/DrawList.h"
#include "engine/gfx/text/TextArtwork.h"
#include "engine/scene/Node.h"
#include "engine/view/Attributes.h"

namespace engine {

// The text as laid out for one box and one colour.
struct Text::Shaped {
  Vec2 box;
  Color color;
  Rect bounds;
  Sprite sprite;
};

// Layouts ask every frame, for the natural size and then for one width.
struct Text::Measured {
  TextLayout layout;
  // The initialisers run from the top, so layout is ready here. Measuring at 0 gives the natural
  // size, so maxWidth 0 and wrapped start as a matching pair.
  Vec2 natural = layout.Measure(0);
  float maxWidth = 0;
  Vec2 wrapped = natural;
};

namespace {

std::string WithLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

void Text::SetText(std::string text) {
  // Setting the same text every frame costs only this comparison and keeps the caches.
  if (text == text_) return;
  text_ = std::move(text);
  shaped_.reset();
  measured_.reset();
}

std::string Text::PlainText() const {
  std::string plain;
  for (const StyledCharacter& character : ParseMarkup(text_, style_)) {
    // A real question mark also comes this way, with the same result. Other characters are copied
    // from the source bytes, so multi-byte ones stay whole.
    const bool isMalformed = character.code == '?';
    plain += isMalformed ? "?" : std::string_view(text_).substr(character.offset, character.length);
  }
  return plain;
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  shaped_.reset();
  measured_.reset();
}

void Text::SetFontSize(float size) {
  TextStyle style = style_;
  style.fontSize = size;
  SetStyle(style);
}

void Text::SetOutlineColor(Color color) {
  TextStyle style = style_;
  style.outlineColor = color;
  SetStyle(style);
}

float Text::ShownFontSize() const {
  return style_.fontSize * TextLayout(text_, style_).FitScale(OwnNode().Size());
}

std::vector<GlyphBox> Text::GlyphBoxes() const {
  const Rect rect = OwnNode().LocalRect();
  const TextLayout layout(text_, style_);
  std::vector<GlyphBox> boxes;
  for (const PlacedGlyph& placed : layout.Place(rect.Size(), layout.FitScale(rect.Size()))) {
    const auto& [offset, line, box] = placed.cell;
    // Place works around the centre of the box, while the result is around the node's pivot.
    boxes.push_back({offset, line, {box.min + rect.Centre(), box.max + rect.Centre()}});
  }
  return boxes;
}

const Text::Shaped& Text::ShapedFor(Vec2 size) const {
  // The alpha is applied in drawing, so that a fade costs no new pixels.
  const Color color = GetColor().WithAlpha(1);
  if (shaped_ && shaped_->box == size && shaped_->color == color) return *shaped_;

  const TextLayout layout(text_, style_);
  std::vector<PlacedGlyph> glyphs = layout.Place(size, layout.FitScale(size));
  // Must come before the next line, which moves the glyphs away.
  const Rect bounds = TextArtwork::BoundsOf(glyphs, style_);
  const Sprite sprite(std::make_shared<TextArtwork>(std::move(glyphs), bounds, style_, color));
  shaped_ = std::make_shared<Shaped>(Shaped{size, color, bounds, sprite});
  return *shaped_;
}

void Text::Draw(DrawList& list, const Rect& rect) const {
  if (text_.empty()) return;
  const Shaped& shaped = ShapedFor(rect.Size());
  // The colour is already in the artwork, so the tint carries only the alpha.
  list.AddQuad({shaped.sprite, Color().WithAlpha(GetColor().a)}, shaped.bounds,
               Transform{.origin = rect.Centre()});
}

Vec2 Text::PreferredSize(float maxWidth) const {
  if (!measured_) measured_ = std::make_shared<Measured>(Measured{TextLayout(text_, style_)});
  // Text that fits needs no wrapping; this also settles an unbounded width.
  if (maxWidth >= measured_->natural.x) return measured_->natural;
  // With a natural width of 300, a limit of 200 is measured once and then reused until another
  // limit below 300 comes.
  if (std::exchange(measured_->maxWidth, maxWidth) != maxWidth) {
    measured_->wrapped = measured_->layout.Measure(maxWidth);
  }
  return measured_->wrapped;
}

void Text::Read(const Attributes& attributes) {
  Graphic::Read(attributes);
  SetText(WithLineBreaks(attributes.GetString("text", text_)));
  // Each setting left out falls back to the current one, and an unchanged style keeps the caches.
  SetStyle({
      .fontSize = attributes.GetFloat("fontSize", style_.fontSize),
      .weight = attributes.GetEnum("weight", {"bold", "heavy"}, style_.weight),
      .align = attributes.GetEnum("align", {"left", "centre", "right"}, style_.align),
      .verticalAlign = attributes.GetEnum("valign", {"top", "middle", "bottom"}, style_.verticalAlign),
      .lineSpacing = attributes.GetFloat("lineSpacing", style_.lineSpacing),
      .wraps = attributes.GetBool("wrap", style_.wraps),
      .bestFit = attributes.GetBool("bestFit", style_.bestFit),
      .minFontSize = attributes.GetFloat("minFontSize", style_.minFontSize),
      .hasMarkup = attributes.GetBool("markup", style_.hasMarkup),
      .outlineWidth = attributes.GetFloat("outline", style_.outlineWidth),
      .outlineColor = attributes.GetColor("outlineColor", style_.outlineColor),
      .shadowDrop = attributes.GetFloat("shadow", style_.shadowDrop),
      .shadowColor = attributes.GetColor("shadowColor", style_.shadowColor),
  });
}

}  // namespace engine
