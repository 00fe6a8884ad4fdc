/*
 * Turns marked-up text into glyphs with positions. The constructor settles each letter's glyph and
 * advance at the full font size, and these are not changed afterwards; lines are broken anew for
 * every question. A smaller font is tried by enlarging the box instead: FitScale tests box /
 * scale, and Place breaks at the same width before it multiplies lengths by the scale, so given
 * the same box and scale both see the same lines.
 */
#include "engine/gfx/text/TextLayout.h"

namespace engine {
namespace {

// In ems.
constexpr float LineHeight = 1.25f;
constexpr float CapitalHeight = 0.73f;
// A box made to a measured size must fit it in spite of rounding.
constexpr float Tolerance = 0.05f;
// Each step halves the range, so seven leave 1/128 of it: from 0.5 to 1, about 0.004.
constexpr int FitSteps = 7;
constexpr char32_t FirstIdeograph = 0x2E80;

// Takes in tabs and line ends, but not the no-break space, which therefore offers no break.
bool IsBlank(char32_t code) { return code <= ' '; }
bool MayBreakAfter(char32_t code) { return IsBlank(code) || code == '-' || code >= FirstIdeograph; }
bool Exceeds(float length, float limit) { return limit > 0 && length > limit + Tolerance; }

// 0 for the first of three alignments, 1 for the last.
template <class Alignment>
float ShareOf(Alignment alignment) {
  // Relies on the enumerators being numbered 0, 1 and 2 in order.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style_(style) {
  for (const StyledCharacter& character : ParseMarkup(text, style)) {
    const Glyph& glyph = Font::Find(character.weight, IsBlank(character.code) ? ' ' : character.code);
    if (!letters_.empty()) {
      Letter& previous = letters_.back();
      // Kerning depends on the pair, so it can be added only once the next letter is known.
      previous.advance += Font::Kerning(*previous.glyph, glyph) * previous.size;
    }
    const bool isLineEnd = character.code == '\n' || character.code == '\r';
    letters_.push_back({character, &glyph, isLineEnd ? 0 : glyph.advance * character.size});
  }
}

// The width stops at the last letter that is not blank: advances of 10, 10 and a blank of 5 give
// 20. Blanks still count for the font size, so an empty line keeps its height.
TextLayout::Line TextLayout::MakeLine(size_t begin, size_t end, bool splitsWord) const {
  Line line{begin, end, 0, 0, splitsWord};
  float pen = 0;
  for (size_t i = begin; i < end; ++i) {
    pen += letters_[i].advance;
    if (!IsBlank(letters_[i].code)) line.width = pen;
    line.fontSize = std::max(line.fontSize, letters_[i].size);
  }
  return line;
}

TextLayout::Line TextLayout::NextLine(size_t begin, float maxWidth) const {
  size_t lastBreak = begin;
  float pen = 0;
  for (size_t i = begin; i < letters_.size(); ++i) {
    const char32_t code = letters_[i].code;
    if (code == '\n') return MakeLine(begin, i + 1, false);
    pen += letters_[i].advance;
    // A blank never overflows, and the first letter is taken however narrow the limit. Each line
    // thus holds at least one letter, without which BreakLines would not end.
    if (style_.wraps && i > begin && !IsBlank(code) && Exceeds(pen, maxWidth)) {
      // With letters 12 wide and a limit of 50, "ab cd" overflows at the d, so the line ends after
      // the blank and the next begins with the c. A word with no break in it is cut before the
      // letter that overflows.
      return lastBreak > begin ? MakeLine(begin, lastBreak, false) : MakeLine(begin, i, true);
    }
    if (MayBreakAfter(code)) lastBreak = i + 1;
  }
  return MakeLine(begin, letters_.size(), false);
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float maxWidth) const {
  std::vector<Line> lines;
  for (size_t at = 0; at < letters_.size(); at = lines.back().end) lines.push_back(NextLine(at, maxWidth));
  return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) const {
  Vec2 extent(0);
  for (const Line& line : lines) {
    extent.x = std::max(extent.x, line.width);
    // Line spacing counts only between lines: two lines of size 20 with a spacing of 1.2 take 25 *
    // 1.2 + 25 = 55.
    extent.y += line.fontSize * LineHeight * (&line == &lines.back() ? 1 : style_.lineSpacing);
  }
  return extent;
}

Vec2 TextLayout::Measure(float maxWidth) const { return Extent(BreakLines(maxWidth)); }

bool TextLayout::Fits(Vec2 box) const {
  const std::vector<Line> lines = BreakLines(box.x);
  if (lines.empty()) return true;
  const Vec2 extent = Extent(lines);
  // The blank above the first line and below the last may overhang.
  const float leading = lines.front().fontSize * (LineHeight - 1);
  // A line of size 20 is 25 high, but passes in a box of 20 as its leading of 5 is taken off. A
  // split word fails even when the measures fit.
  return !Exceeds(extent.x, box.x) && !Exceeds(extent.y - leading, box.y) &&
         std::ranges::none_of(lines, &Line::splitsWord);
}

float TextLayout::FitScale(Vec2 box) const {
  if (!style_.bestFit || style_.fontSize <= style_.minFontSize || Fits(box)) return 1;
  // The lower end is not tested: it is returned even if the text does not fit there. At least 1
  // keeps the divisor below from being zero.
  float small = std::max(style_.minFontSize, 1.f) / style_.fontSize, large = 1;
  for (int step = 0; step < FitSteps; ++step) {
    const float middle = (small + large) / 2;
    (Fits(box / middle) ? small : large) = middle;
  }
  return small;
}

std::vector<PlacedGlyph> TextLayout::Place(Vec2 box, float scale) const {
  const std::vector<Line> lines = BreakLines(box.x / scale);
  std::vector<PlacedGlyph> placed;
  placed.reserve(letters_.size());
  // The origin is the centre of the box. In a box 100 high, a text of 40 starts at 50, 20 or -10
  // for the three alignments.
  float top = box.y / 2 - (box.y - Extent(lines).y * scale) * ShareOf(style_.verticalAlign);
  for (int number = 0; const Line& line : lines) {
    const float height = line.fontSize * LineHeight * scale;
    // Capitals and digits sit in the middle of their line, and so of a key or a button.
    const float baseline = top - (height + line.fontSize * CapitalHeight * scale) / 2;
    float x = -box.x / 2 + (box.x - line.width * scale) * ShareOf(style_.align);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters_[i];
      const Rect cell{{x, top - height}, {x + letter.advance * scale, top}};
      // Blanks and line ends are placed too, so every letter has its cell.
      placed.push_back(
          {letter.glyph, {x, baseline}, letter.size * scale, letter.color, {letter.offset, number, cell}});
      x = cell.max.x;
    }
    top -= height * style_.lineSpacing;
    ++number;
  }
  return placed;
}

}  // namespace engine
